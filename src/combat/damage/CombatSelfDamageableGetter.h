#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

// The unit's network owner as a damageable.
class CombatSelfDamageableGetter : public CombatDamageableGetter {
public:
    IDamageable* Get() override {
        CombatUnit* u = GetCombatUnit();
        return u ? dynamic_cast<IDamageable*>(u->NetworkOwner()) : nullptr;
    }
};

}  // namespace CombatConstructionSystem
