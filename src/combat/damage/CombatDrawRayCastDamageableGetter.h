#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatDrawRayCastHitExecution.h"

namespace CombatConstructionSystem {

// The damageable a beam hit.
class CombatDrawRayCastDamageableGetter : public CombatDamageableGetter {
public:
    Engine::Ref<CombatDrawRayCastHitExecution> combatDrawRayCastHitExecution;
    IDamageable* Get() override {
        auto* e = combatDrawRayCastHitExecution.Get();
        return e ? e->HittedDamagable() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
