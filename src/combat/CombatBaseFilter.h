#pragma once
#include "combat/CombatComponent.h"

namespace CombatConstructionSystem {

class IDamageable;

// Accepts or refuses a damageable.
class CombatBaseFilter : public CombatComponent {
public:
    virtual bool Check(IDamageable* damageable) = 0;
};

}  // namespace CombatConstructionSystem
