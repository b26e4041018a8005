#pragma once
#include "combat/CombatComponent.h"
#include "combat/damage/CombatCollisionHit.h"

namespace CombatConstructionSystem {

// Gives a hit record.
class CombatRaycastHitGetter : public CombatComponent {
public:
    virtual CombatCollisionHit Get() = 0;
};

}  // namespace CombatConstructionSystem
