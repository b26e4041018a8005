#pragma once
#include <vector>

#include "match/world/traps/BaseActiveSceneTrap.h"

namespace Quillory::Match {

// A spinner that turns and hurts while switched on; its damage volumes are
// SceneTrapDamageCollider components pointing to it.
class SpinnerActiveSceneTrap : public BaseActiveSceneTrap {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float kArmingStep = 0.4f;
    static constexpr float kSwitchOffStep = 0.4f;

    std::vector<Engine::Ref<Tweening::UITweener>> moveTweener;
    // The component that turns the spinner while enabled.
    Engine::Ref<Engine::Behaviour> trapRotator;
    float damageMulti = 0.17f;
    float timeBeforeActivation = 0.0f;

    // The spikes' dealer id: spinners and active spikes resolve to one dealer.
    std::string GetDealerId() const override { return "SpikesActiveSceneTrap"; }
    void PrepareTrap() override { RegisterAsDealer(); }
    [[nodiscard]] bool Activate(PlayerBaseEntity* entity) override;
    void Deactivate() override;
    Engine::Routine DamagePlayerRoutine() override { return ActiveDamageTick(); }
    void Collect();
    void OnDestroy() override;

protected:
    float DamageShare() const override { return damageMulti; }

private:
    Engine::Routine SwitchOn();
    Engine::Routine SwitchOff();
    Engine::RoutineHandle switch_;
};

}  // namespace Quillory::Match
