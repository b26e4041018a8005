/*
 * Registers the mover component types with the engine through a single entry point. RegisterTypes
 * calls the Register of each listed type, which opens a binding under the type's name and attaches
 * its fields. Some of those Register bodies are defined further down, next to the list that calls
 * them.
 */
#include "combat/movers/CombatMoversModule.h"

#include "combat/CombatFields.h"
#include "combat/movers/CombatAirPlaneExecution.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"
#include "combat/movers/CombatDroneController.h"
#include "combat/movers/CombatDroneMover.h"
#include "combat/movers/CombatDropSpeedDroneMoverExecution.h"
#include "combat/movers/CombatFixedPointGetter.h"
#include "combat/movers/CombatFollowTargetMover.h"
#include "combat/movers/CombatMoverByNavMeshExcecution.h"
#include "combat/movers/CombatMoverExecution.h"
#include "combat/movers/CombatMoverToTarget.h"
#include "combat/movers/CombatMoverToTargetByNavMesh.h"
#include "combat/movers/CombatMoverToTargetByPoints.h"
#include "combat/movers/CombatMultiplierSpeedExecution.h"
#include "combat/movers/CombatRemoteMoverExecution.h"
#include "combat/movers/CombatTrajectoryMover.h"
#include "combat/movers/ResetOnDisable.h"

namespace CombatConstructionSystem {

// A new mover type needs its own line here to be registered by this call. The list is kept in
// alphabetical order by type name.
void CombatMoversModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatAirPlaneExecution::Register(registry);
    CombatBlockerMoverByRadius::Register(registry);
    CombatDroneController::Register(registry);
    CombatDroneMover::Register(registry);
    CombatDropSpeedDroneMoverExecution::Register(registry);
    CombatFixedPointGetter::Register(registry);
    CombatFollowTargetMover::Register(registry);
    CombatMoverByNavMeshExcecution::Register(registry);
    CombatMoverExecution::Register(registry);
    CombatMoverToTarget::Register(registry);
    // Calls the base mover's static BindFields rather than its Register, so it doesn't depend on
    // the line above having run first.
    CombatMoverToTargetByNavMesh::Register(registry);
    CombatMoverToTargetByPoints::Register(registry);
    CombatMultiplierSpeedExecution::Register(registry);
    CombatRemoteMoverExecution::Register(registry);
    CombatTrajectoryMover::Register(registry);
    ResetOnDisable::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatDroneController::Register(Engine::ComponentRegistry& registry) {
    // Binds the type name alone, with no fields chained to it.
    Fields<CombatDroneController>(registry, "CombatDroneController");
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatDropSpeedDroneMoverExecution::Register(Engine::ComponentRegistry& registry) {
    // The strings are the template keys and are independent of the C++ member names. Renaming a
    // member leaves templates working, while changing a key cuts off the data stored under it.
    Fields<CombatDropSpeedDroneMoverExecution>(registry, "CombatDropSpeedDroneMoverExecution")
        .Execution()
        .Ref("_combatDroneMover", &CombatDropSpeedDroneMoverExecution::_combatDroneMover)
        .Value("dropSpeedPercent", &CombatDropSpeedDroneMoverExecution::dropSpeedPercent);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatFixedPointGetter::Register(Engine::ComponentRegistry& registry) {
    // The point is bound as a plain value held in the template, unlike the Ref bindings, which
    // refer to another object.
    Fields<CombatFixedPointGetter>(registry, "CombatFixedPointGetter")
        .Component()
        .Value("point", &CombatFixedPointGetter::point);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatFollowTargetMover::Register(Engine::ComponentRegistry& registry) {
    // Exposes just the fields that CombatMover binds; this type adds no keys of its own.
    CombatMover::BindFields(Fields<CombatFollowTargetMover>(registry, "CombatFollowTargetMover"));
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void ResetOnDisable::Register(Engine::ComponentRegistry& registry) {
    Fields<ResetOnDisable>(registry, "ResetOnDisable")
        .Ref("combatMultiplierSpeedExecution", &ResetOnDisable::combatMultiplierSpeedExecution);
}

}  // namespace CombatConstructionSystem
