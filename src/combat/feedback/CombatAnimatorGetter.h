#pragma once
#include "combat/CombatComponent.h"

namespace Animation {
class Animator;
}

namespace CombatConstructionSystem {

// Yields an animation state machine.
class CombatAnimatorGetter : public CombatComponent {
public:
    virtual Animation::Animator* Get() = 0;
};

}  // namespace CombatConstructionSystem
