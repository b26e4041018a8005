/*
 * Forwards the registry to CombatDamageComponents, which holds the actual names and fields.
 */
#include "bootstrap/CombatComponents.h"

#include "combat/damage/CombatDamageComponents.h"

namespace Bootstrap {

void RegisterCombatDamageComponents(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::CombatDamageComponents::Register(registry);
}

}  // namespace Bootstrap
