#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "modes/BaseGameModeController.h"
#include "platform/curves/AnimationCurve.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Collider;
}
namespace Quillory::Match {
class PickableItem;
}

namespace Quillory {

class CompoundTagBehaviour;
class FirstStepsTutorialUI;

// A crystal group of the first-steps arena and when it appears.
struct CrystalSpawnInfo {
    std::string tag;
    float timeFromStart = 0.0f;
};

// The first-steps tutorial match: crystal groups that appear on a schedule, the start arrow over the
// player, a camera flight over the arena before the start, gems that raise the player's energy, and
// a victory with the return to the lobby when the trainer dies. The tutorial steps guide the player.
// Every delayed action it schedules is stopped with it.
class FirstStepsTutorialGameModeController : public Modes::BaseGameModeController {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static FirstStepsTutorialGameModeController* Current();

    float cameraFov = 50.0f;
    float changeFovSpeed = 2.0f;
    Curves::AnimationCurve changeFovCurve;
    float cameraMoveSpeed = 5.0f;
    float cameraMoveTime = 2.0f;
    glm::vec3 cameraOffset{0.0f};
    float trainerCameraOffset = 6.0f;
    float changeOffsetSpeed = 100.0f;
    std::vector<CrystalSpawnInfo> crystalsSpawn;
    float showArrowTime = 2.0f;
    float hideArrowTime = 7.0f;

    void FocusCameraOnTrainer();
    bool IsTrainerFocusStarted() const { return trainerFocus_; }
    FirstStepsTutorialUI* Screen() const;
    size_t PendingActions() const;

    void OnPickableCollected(Match::PickableItem* item, PlayerBaseEntity* player);

    void Awake() override;
    void OnDestroyed() override;
    void OnPlayerKilled(PlayerBaseEntity* victim, IDamageDealer* killer) override;
    void SubscribePlayerEvents() override;
    void UnsubscribePlayerEvents() override;
    void Initialize(bool afterReconnect) override;
    Engine::Routine PrepareRoutine(bool afterReconnect) override;
    void HandlePlayerEvent(PlayerBaseEntity* player) override;

private:
    void After(float seconds, std::function<void()> action);
    void ShowGroup(const std::string& tag);
    Engine::Routine Opening();
    Engine::Routine PlaceLocalPlayer(Engine::Ref<PlayerBaseEntity> player);
    Engine::Routine TrainerFocus();
    void OnTaggedTriggerEntered(CompoundTagBehaviour* tagged, Engine::Collider* other);

    std::vector<Engine::RoutineHandle> actions_;
    Engine::Ref<FirstStepsTutorialUI> screen_;
    bool trainerFocus_ = false;
    bool fsSubscribed_ = false;
    Engine::Connection flightEnd_;
    Engine::Connection triggerEntered_;
};

}  // namespace Quillory
