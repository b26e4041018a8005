/*
 * Registers the combat kit by handing one registry to each area in turn: core first, then damage,
 * points, marks, motion, abilities and presentation. The order is fixed here, and the registry is
 * only borrowed.
 */
#include "bootstrap/CombatComponents.h"

#include "combat/CombatCoreComponents.h"
#include "combat/marks/CombatMarksComponents.h"
#include "combat/points/CombatPointsComponents.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

void RegisterCombatComponents(Engine::ComponentRegistry& registry) {
    CombatCoreComponents::Register(registry);
    RegisterCombatDamageComponents(registry);
    CombatPointsComponents::Register(registry);
    CombatMarksComponents::Register(registry);
    RegisterCombatMotionComponents(registry);
    RegisterCombatAbilityComponents(registry);
    RegisterCombatPresentationComponents(registry);
}

}  // namespace Bootstrap
