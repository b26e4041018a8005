/*
 * Passes one registry to the Register methods of six positioning blocks, and defines three of
 * those methods below. A registration ties a template name to a class and its members.
 */
#include "match/combat/positioning/MatchCombatPositioningModule.h"

#include "combat/CombatFields.h"
#include "match/combat/positioning/CombatBlockJoystickRotationExecution.h"
#include "match/combat/positioning/CombatRepositionToTransformPointExecution.h"
#include "match/combat/positioning/CombatRotateToTargetExecution.h"
#include "match/combat/positioning/CombatRotationExecution.h"
#include "match/combat/positioning/CombatSetParentExecution.h"
#include "match/combat/positioning/CombatSetRotationMethodExecution.h"

namespace CombatConstructionSystem {

// The registry stays the caller's; it is handed on by reference and not kept here.
void MatchCombatPositioningModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatBlockJoystickRotationExecution::Register(registry);
    CombatRepositionToTransformPointExecution::Register(registry);
    CombatRotateToTargetExecution::Register(registry);
    CombatRotationExecution::Register(registry);
    CombatSetParentExecution::Register(registry);
    CombatSetRotationMethodExecution::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// There is no field to bind because the controller flag is chosen in code, by the Flag override,
// and not by the template.
void CombatBlockJoystickRotationExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBlockJoystickRotationExecution>(registry, "CombatBlockJoystickRotationExecution")
        .Execution();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Both members have the same type, so swapping them would still compile but would move the wrong
// node: pointGetter is read for the destination, transformToReposition for the node to move.
void CombatRepositionToTransformPointExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRepositionToTransformPointExecution>(registry, "CombatRepositionToTransformPointExecution")
        .Execution()
        .Ref("pointGetter", &CombatRepositionToTransformPointExecution::pointGetter)
        .Ref("transformToReposition", &CombatRepositionToTransformPointExecution::transformToReposition);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Differs from the joystick block in the flag its override returns, not in its template data.
void CombatSetRotationMethodExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetRotationMethodExecution>(registry, "CombatSetRotationMethodExecution").Execution();
}

}  // namespace CombatConstructionSystem
