#pragma once
#include <deque>
#include <functional>
#include <string>

#include "match/interface/InGameNotification.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// The banner that tells the local player an ability has become available; one entry at a time
// for its duration, with the two players' portraits when an entry names both.
class NotificationManager : public Engine::Behaviour {
  public:
    static constexpr float kAbilityBannerSeconds = 4.0f;
    static constexpr const char* kPortraitPrefix = "UI/CharactersPortrets/";
    static constexpr const char* kPortraitSuffix = "_avatar";
    struct Statics {
        Engine::Ref<NotificationManager> instance;
        // The ability's description; empty when it has none.
        std::function<std::string(const std::string& ability)> abilityDescription;
        std::function<PlayerBaseEntity*()> localPlayer;
        // The match controller's state flag.
        std::function<bool()> matchRunning;
    };
    static NotificationManager* Instance();
    static Statics& S();

    Engine::Ref<Engine::GameObject> containerNotification;
    Engine::Ref<Gui::Label> notificationText;
    Engine::Ref<Gui::UITexture> leftTexture;
    Engine::Ref<Gui::UITexture> rightTexture;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Enqueue(InGameNotification record);
    void OnAbilityAvailabilityChanged(const std::string& name, bool available);
    // Queues the ability's banner while the match runs.
    static void ShowAbilityReceived(const std::string& name);
    // A test entry: the local player killed by itself.
    void FakeCallKilledNotif();
    void SetPortraits(const InGameNotification& record);

    size_t QueuedCount() const { return queue_.size(); }
    int32_t ShownCount() const { return shown_; }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    Engine::Routine ShowQueueRoutine();
    void OnAnyPlayerSpawned(PlayerBaseEntity* entity);
    void ListenTo(PlayerBaseEntity& local);

    std::deque<InGameNotification> queue_;
    Engine::RoutineHandle routine_;
    Engine::Ref<PlayerBaseEntity> listened_;
    bool spawnSubscribed_ = false;
    int32_t shown_ = 0;
};

}  // namespace Quillory::Match
