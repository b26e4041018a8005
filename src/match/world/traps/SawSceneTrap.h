#pragma once
#include "match/world/traps/BaseAutoSceneTrap.h"
#include "platform/physics/ITriggerReceiver.h"

namespace Animation {
class LegacyAnimation;
}

namespace Quillory::Match {

// A saw that moves along its authored path from the match start and hurts from that moment on,
// also while its start delay runs. A saw whose object is off at the match start never starts.
class SawSceneTrap : public BaseAutoSceneTrap, public Engine::ITriggerReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Animation::LegacyAnimation> movingAnimation;
    bool needDelay = false;
    float delay = 1.0f;

    std::string GetDealerId() const override { return "SawSceneTrap"; }
    void StartTrap() override;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;

private:
    Engine::Routine DelayRoutine();
    void PlayMove();
    Engine::RoutineHandle delay_;
};

}  // namespace Quillory::Match
