/*
 * Registers the visibility types through one entry point and also holds Register() bodies that
 * describe individual types. Control runs from RegisterTypes() into each type's Register(), which
 * builds a Fields description on the shared registry. In those descriptions the chained calls
 * state the kind of type first and then tie quoted template names to member pointers.
 */
#include "combat/visibility/CombatVisibilityModule.h"

#include "combat/CombatFields.h"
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

// Hands the registry to the same twelve types, in the same order, as
// CombatVisibilityComponents::Register(). A type left out of this list is not registered by this
// call, even if its Register() exists.
void CombatVisibilityModule::RegisterTypes(Engine::ComponentRegistry& registry) {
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

namespace CombatConstructionSystem {

// The two members are described differently: the handler execution is a reference to another
// object, while the condition goes through Condition() instead of Value(). The quoted strings are
// the template names, so changing one affects templates that use it, whereas renaming the C++
// member does not.
void CombatConditionCheckVisibleObject::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionCheckVisibleObject>(registry, "CombatConditionCheckVisibleObject")
        .Execution()
        .Ref("combatVisibleObjectHandlerExecution",
             &CombatConditionCheckVisibleObject::combatVisibleObjectHandlerExecution)
        .Condition("condition", &CombatConditionCheckVisibleObject::condition);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Described with Component() rather than Execution(), because this class is a getter that others
// query and it derives from CombatBoolGetter, not from CombatExecution.
void CombatObjectVisibleGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatObjectVisibleGetter>(registry, "CombatObjectVisibleGetter")
        .Component()
        .Ref("targetSceneObject", &CombatObjectVisibleGetter::targetSceneObject);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatSetEnabledComponentExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSetEnabledComponentExecution>(registry, "CombatSetEnabledComponentExecution")
        .Execution()
        .Ref("target", &CombatSetEnabledComponentExecution::target)
        .Value("enabledValue", &CombatSetEnabledComponentExecution::enabledValue);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatSwitchVisibleExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSwitchVisibleExecution>(registry, "CombatSwitchVisibleExecution")
        .Execution()
        .Ref("targetObject", &CombatSwitchVisibleExecution::targetObject);
}

}  // namespace CombatConstructionSystem
