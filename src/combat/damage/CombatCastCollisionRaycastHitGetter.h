/*
 * Hands out a collision check's last hit as a whole record, by value, so later hits leave the
 * caller's copy alone. A missing check logs an error and gives the empty record.
 */
#pragma once
#include "combat/damage/CombatCollisionCheckExecution.h"
#include "combat/damage/CombatRaycastHitGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The last hit a collision check accepted.
class CombatCastCollisionRaycastHitGetter : public CombatRaycastHitGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatCollisionCheckExecution> collisionExecution;
    CombatCollisionHit Get() override {
        if (auto* e = collisionExecution.Get()) return e->LastHit();
        SubLogger().LogError("Missed collisionExecution reference on CombatCollisionExecutionDamageableGetter");
        return {};
    }
};

}  // namespace CombatConstructionSystem
