#pragma once
#include <functional>
#include <set>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Engine {
class BoxCollider;
class ComponentRegistry;
}  // namespace Engine
namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Match {

// A trigger that is on for the first 2 s of the match and hurts every bot in it once, half a
// second after it entered.
class StartGameDamageBotCollider : public Engine::Behaviour, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kWindow = 2.0f;
    static constexpr float kHitDelay = 0.5f;

    // The mode around the trigger; unset: no mode controller (the trigger never turns on).
    struct Links {
        // Adds the trigger's handler to the current mode controller's match start; false while
        // there is no controller.
        std::function<bool(StartGameDamageBotCollider&)> subscribeMatchStarted;
        std::function<void(StartGameDamageBotCollider&)> unsubscribeMatchStarted;
        // The match-scene controller's own player, the dealer of the damage.
        std::function<CombatConstructionSystem::IDamageDealer*()> localPlayer;
    };
    struct Statics {
        Links defaults;
    };
    static Statics& S();

    Links links;
    Engine::Ref<Engine::BoxCollider> damageCollider;
    float damage = 0.0f;

    const std::set<std::string>& DamagedPlayerIds() const { return damaged_; }
    void OnMatchStarted();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    Engine::Routine WaitForMode();
    Engine::Routine DisableAfterDelay();
    std::set<std::string> damaged_;
    Engine::RoutineHandle disable_;
    bool subscribed_ = false;
};

}  // namespace Quillory::Match
