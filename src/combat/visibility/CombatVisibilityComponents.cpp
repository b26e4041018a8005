/*
 * Gathers the registration of the visibility types behind one call. Each type describes its own
 * template name and fields in its static Register(), and this code only passes the same registry
 * to them in turn.
 */
#include "combat/visibility/CombatVisibilityComponents.h"

#include "combat/visibility/CombatConditionCheckVisibleEntity.h"
#include "combat/visibility/CombatConditionCheckVisibleObject.h"
#include "combat/visibility/CombatInGrassDeanonymizerExecution.h"
#include "combat/visibility/CombatObjectVisibleGetter.h"
#include "combat/visibility/CombatRemoteSetVisibleExecution.h"
#include "combat/visibility/CombatSetEnabledComponentExecution.h"
#include "combat/visibility/CombatSetInvisibleLocalExecution.h"
#include "combat/visibility/CombatSetVisibleExecution.h"
#include "combat/visibility/CombatStartVisibleHandlerExecution.h"
#include "combat/visibility/CombatSwitchVisibleExecution.h"
#include "combat/visibility/CombatVisibleObjectHandlerExecution.h"
#include "combat/visibility/PlayerObjectVisibility.h"

namespace CombatConstructionSystem {

// A new visibility type needs its own line here to be registered through this entry point, along
// with its header above. The list mixes executions with other kinds, such as
// CombatObjectVisibleGetter and PlayerObjectVisibility; the difference lies in each type's own
// Register(), not in this call.
void CombatVisibilityComponents::Register(Engine::ComponentRegistry& registry) {
    CombatConditionCheckVisibleEntity::Register(registry);
    CombatConditionCheckVisibleObject::Register(registry);
    CombatInGrassDeanonymizerExecution::Register(registry);
    CombatObjectVisibleGetter::Register(registry);
    CombatRemoteSetVisibleExecution::Register(registry);
    CombatSetEnabledComponentExecution::Register(registry);
    CombatSetInvisibleLocalExecution::Register(registry);
    CombatSetVisibleExecution::Register(registry);
    CombatStartVisibleHandlerExecution::Register(registry);
    CombatSwitchVisibleExecution::Register(registry);
    CombatVisibleObjectHandlerExecution::Register(registry);
    PlayerObjectVisibility::Register(registry);
}

}  // namespace CombatConstructionSystem
