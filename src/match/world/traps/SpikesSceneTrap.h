#pragma once
#include "match/world/traps/BaseAutoSceneTrap.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Tweening {
class UITweener;
}

namespace Quillory::Match {

// Spikes that rise and sink on a fixed cycle from the match start: idle, warning, rise, damage.
// Each client runs its own cycle and damages only the entities it controls.
class SpikesSceneTrap : public BaseAutoSceneTrap, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kStep = 0.4f;
    // Warning and rise: three steps out of the time between damaging phases.
    static constexpr float kIdleCut = 1.2f;

    Engine::Ref<Tweening::UITweener> moveTweener;
    Engine::Ref<Tweening::UITweener> scaleTweener;
    float timeBetweenDamage = 6.0f;
    float timeDamageInProgress = 2.0f;
    Engine::Ref<Tweening::UITweener> color;
    Engine::Ref<Tweening::UITweener> colorPre;

    // In the singular, unlike the class name.
    std::string GetDealerId() const override { return "SpikeSceneTrap"; }
    void StartTrap() override;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;

private:
    Engine::Routine Cycle();
    Engine::RoutineHandle cycle_;
};

}  // namespace Quillory::Match
