#pragma once
#include <deque>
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
namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Match {

class PlayerBaseEntity;

// The kill feed: every death in the match, one entry at a time for its duration, with the killer
// when a player killed and the frame of the killer's side.
class InGameKillNotificationsController : public Engine::Behaviour {
  public:
    static constexpr const char* kIconPrefix = "ItemsIcons/CatProfileIcons/";
    static constexpr const char* kIconSuffix = "_profile_icon";
    struct Statics {
        Engine::Ref<InGameKillNotificationsController> instance;
    };
    static InGameKillNotificationsController* Instance();

    Engine::Ref<Engine::GameObject> containerNotification;
    Engine::Ref<Engine::GameObject> containerPlayerKilledPlayer;
    Engine::Ref<Engine::GameObject> containerSomethingKilledPlayer;
    Engine::Ref<Engine::GameObject> teammateKillVisual;
    Engine::Ref<Engine::GameObject> enemyKillVisual;
    Engine::Ref<Gui::UITexture> killerPlayerTexture;
    Engine::Ref<Gui::Label> killerNameLabel;
    Engine::Ref<Gui::UITexture> killedPlayerTexture;
    Engine::Ref<Gui::Label> killedNameLabel;
    Engine::Ref<Gui::UITexture> killedByTrapPlayerTexture;
    Engine::Ref<Gui::Label> killedByTrapNameLabel;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnAnyPlayerKilled(PlayerBaseEntity* victim, CombatConstructionSystem::IDamageDealer* killer);
    void Enqueue(InGameNotification record);
    // Fills the entry; false when its victim (or its player killer) is not in the match any more.
    bool FillNotification(const InGameNotification& record);

    size_t QueuedCount() const { return queue_.size(); }
    // Entries shown so far, for the match's report.
    int32_t ShownCount() const { return shown_; }

    static std::string ProfileIcon(const std::string& characterName);
    static void Register(Engine::ComponentRegistry& registry);

  private:
    Engine::Routine ShowQueueRoutine();

    std::deque<InGameNotification> queue_;
    Engine::RoutineHandle routine_;
    int32_t shown_ = 0;
};

}  // namespace Quillory::Match
