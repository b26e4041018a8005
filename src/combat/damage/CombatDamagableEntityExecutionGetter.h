/*
 * Lets a CombatDamagableEntityExecution be used wherever a damageable getter is expected.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/damage/CombatDamagableEntityExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A damageable part of the unit.
class CombatDamagableEntityExecutionGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamagableEntityExecution> combatDamagableEntityExecution;
    // The conversion to the IDamageable base keeps null as null, so an unset reference gives no
    // damageable.
    IDamageable* Get() override { return combatDamagableEntityExecution.Get(); }
};

}  // namespace CombatConstructionSystem
