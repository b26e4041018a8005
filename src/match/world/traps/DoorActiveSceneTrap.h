#pragma once
#include <vector>

#include "match/world/traps/BaseActiveSceneTrap.h"

namespace Quillory::Match {

// A door that shuts a passage while switched on. It counts as closed (the trap system's closed
// doors) from the activation on, before it has moved, and as open from the deactivation on.
class DoorActiveSceneTrap : public BaseActiveSceneTrap {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // What the door asks of the zone; unset: no zone.
    struct DoorLinks {
        // Whether a battle-royale zone exists and reports the point outside it.
        std::function<bool(glm::vec3)> outsideZone;
    };
    struct DoorStatics {
        struct Statics {
            DoorLinks defaults;
        };
    };
    static DoorStatics::Statics& DS();

    DoorLinks doorLinks;
    Engine::Ref<Tweening::UITweener> doorCloseMovingTweener;
    Engine::Ref<Tweening::UITweener> doorOpenMovingTweener;
    float delayBeforeActivationMy = 1.4f;
    float delayBeforeActivationOthers = 0.6f;
    std::vector<Engine::Ref<Engine::GameObject>> listWallActiveEffects;
    std::vector<Engine::Ref<Particles::ParticleSystem>> particlesOnActivateDoor;
    std::vector<Engine::Ref<Particles::ParticleSystem>> particlesOnDeactivateDoor;
    Engine::Ref<Engine::Component> todoNearDoorObstacle;

    std::string GetDealerId() const override { return "DoorActiveSceneTrap"; }
    [[nodiscard]] bool Activate(PlayerBaseEntity* entity) override;
    void Deactivate() override;
    float ChosenDelay() const { return delay_; }
    // The door has finished its closing move and not yet started opening.
    bool Shut() const { return shut_; }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Closing();
    Engine::Routine Opening();
    Engine::RoutineHandle move_;
    float delay_ = 0.0f;
    bool shut_ = false;
};

}  // namespace Quillory::Match
