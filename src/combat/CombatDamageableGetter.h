#pragma once
#include "combat/CombatComponent.h"

namespace CombatConstructionSystem {

class IDamageable;

// Gives a damageable to work on, or none.
class CombatDamageableGetter : public CombatComponent {
public:
    virtual IDamageable* Get() = 0;
};

}  // namespace CombatConstructionSystem
