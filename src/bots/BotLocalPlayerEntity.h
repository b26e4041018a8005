#pragma once
#include <functional>
#include <memory>
#include <string>

#include "match/player/control/LocalPlayerEntity.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {
class BotTargetFinder;
}

namespace BotAI {

class BaseBotAIController;

// A bot's local player entity: fires the weapon from the attack moments, only on the client that
// owns the bot, and holds the bot's target finder.
class BotLocalPlayerEntity : public Quillory::Match::LocalPlayerEntity {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    using BuffType = Quillory::Match::BuffType;

    struct Links {
        // The developer bot settings' direct-hit switch; unset: on.
        std::function<bool()> directHit;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    Links links;

    BotLocalPlayerEntity();
    ~BotLocalPlayerEntity() override;

    void Awake() override;

    void SetController(BaseBotAIController* controller) { controller_ = controller; }
    BaseBotAIController* Controller() const { return controller_.Get(); }
    Quillory::Match::BotTargetFinder* TargetFinder() const { return targetFinder_.get(); }

    void SubscribeAnimationEvents() override;
    void OnBuffChanged(const std::string& receiverId, BuffType type, bool on) override;
    // The attack's start, hit and end moments and the placement act only on the owner's client.
    void OnPreShoot() override;
    void OnShoot() override;
    void OnShootEnded() override;
    void PlaceAt(glm::vec3 position, glm::quat rotation) override;
    void ResetAmmo();
    void RefreshAmmo();

  private:
    bool IsMine() const;

    Engine::Ref<BaseBotAIController> controller_;
    std::unique_ptr<Quillory::Match::BotTargetFinder> targetFinder_;
};

}  // namespace BotAI
