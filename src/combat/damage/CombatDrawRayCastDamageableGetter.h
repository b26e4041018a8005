/*
 * Passes on the damageable held by a referenced beam execution, so other blocks can use a beam hit
 * like any other getter.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatDrawRayCastHitExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The damageable a beam hit.
class CombatDrawRayCastDamageableGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDrawRayCastHitExecution> combatDrawRayCastHitExecution;
    IDamageable* Get() override {
        auto* e = combatDrawRayCastHitExecution.Get();
        // An empty reference gives null with no error logged.
        return e ? e->HittedDamagable() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
