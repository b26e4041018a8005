/*
 * Registers six positioning blocks through one call, leaving the template name and fields of each
 * to its own class.
 */
#include "match/combat/positioning/MatchCombatPositioningComponents.h"

#include "match/combat/positioning/CombatBlockJoystickRotationExecution.h"
#include "match/combat/positioning/CombatRepositionToTransformPointExecution.h"
#include "match/combat/positioning/CombatRotateToTargetExecution.h"
#include "match/combat/positioning/CombatRotationExecution.h"
#include "match/combat/positioning/CombatSetParentExecution.h"
#include "match/combat/positioning/CombatSetRotationMethodExecution.h"

namespace CombatConstructionSystem {

// CombatLocalPlayerTurningExecution gets no call because its pure virtual Flag makes it abstract;
// its two subclasses are registered instead. The calls share just the registry, and none uses a
// result of another.
void MatchCombatPositioningComponents::Register(Engine::ComponentRegistry& registry) {
    CombatBlockJoystickRotationExecution::Register(registry);
    CombatRepositionToTransformPointExecution::Register(registry);
    CombatRotateToTargetExecution::Register(registry);
    CombatRotationExecution::Register(registry);
    CombatSetParentExecution::Register(registry);
    CombatSetRotationMethodExecution::Register(registry);
}

}  // namespace CombatConstructionSystem
