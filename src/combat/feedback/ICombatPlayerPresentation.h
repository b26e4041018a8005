#pragma once

namespace CombatConstructionSystem {

// The presentation of a player entity that feedback executions drive: its character view's shake
// and its animation state machine. The player actor implements it alongside ICombatPlayerEntity.
class ICombatPlayerPresentation {
public:
    virtual ~ICombatPlayerPresentation() = default;
    virtual void PlayShakeEffect(float seconds) = 0;
    virtual void PlayAlternativeDeactivation() = 0;
    virtual void SetAnimatorEnabled(bool on) = 0;
};

}  // namespace CombatConstructionSystem
