/*
 * Answers the damageable that a referenced collision check execution last recorded, so blocks that
 * take a CombatDamageableGetter can act on that hit.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/damage/CombatCollisionCheckExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The damageable of the last hit a collision check accepted.
class CombatDamageableCollisionGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatCollisionCheckExecution> collisionExecution;
    IDamageable* Get() override {
        // A null from LastHitDamageable passes through unlogged; the error below is only for an
        // empty reference.
        if (auto* e = collisionExecution.Get()) return e->LastHitDamageable();
        SubLogger().LogError("Missed collisionExecution reference on CombatCollisionExecutionDamageableGetter");
        return nullptr;
    }
};

}  // namespace CombatConstructionSystem
