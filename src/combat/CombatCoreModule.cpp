/*
 * Describes the combat blocks to a component registry, giving them string names, a role and named
 * fields. RegisterTypes is the entry point: it passes one registry to the static Register of each
 * block in its list. Many of those Register bodies follow here, each a single Fields chain that
 * states the role first and then pairs field names with member pointers. The chains work on types
 * and member pointers, so they need no block instance.
 */
#include "combat/CombatCoreModule.h"

#include "combat/CombatActivatedEntityGetter.h"
#include "combat/CombatActivationExecuton.h"
#include "combat/CombatAddAdditionalEventExecution.h"
#include "combat/CombatBaseCondition.h"
#include "combat/CombatBaseListner.h"
#include "combat/CombatBaseStateExecution.h"
#include "combat/CombatBoolCacheContainer.h"
#include "combat/CombatBoolCacherExecution.h"
#include "combat/CombatChangeStateSynchExecution.h"
#include "combat/CombatConditionCheckEntityNull.h"
#include "combat/CombatConditionParameterExecution.h"
#include "combat/CombatConstBoolGetter.h"
#include "combat/CombatCounterExecution.h"
#include "combat/CombatCycleLogicExecution.h"
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/CombatDamageableEntity.h"
#include "combat/CombatDeathHandlerExecution.h"
#include "combat/CombatDrawRayCastHitExecution.h"
#include "combat/CombatEntitiesGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityActivationExecution.h"
#include "combat/CombatEntityCacheContainer.h"
#include "combat/CombatEntityCacherExecution.h"
#include "combat/CombatEntityDeactivationExecution.h"
#include "combat/CombatEntityDeactivationNetworkEventsExecution.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/CombatEntityListCacheContainer.h"
#include "combat/CombatEntityParentGetter.h"
#include "combat/CombatEntityPoolGetter.h"
#include "combat/CombatEntitySynchPositionAndRotation.h"
#include "combat/CombatExecutionAfterSynchExecution.h"
#include "combat/CombatExecutionEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatFloatingParameterExecution.h"
#include "combat/CombatHandledDamageConvertExecution.h"
#include "combat/CombatLogExecution.h"
#include "combat/CombatParameterCalculation.h"
#include "combat/CombatParameterEffectExecution.h"
#include "combat/CombatParametrCacherExecution.h"
#include "combat/CombatRemoteBoolGetter.h"
#include "combat/CombatRemoteEntityCacherExecution.h"
#include "combat/CombatRemoteExecution.h"
#include "combat/CombatReplaceEntityGetterExecution.h"
#include "combat/CombatReplaceEventExecutionExecution.h"
#include "combat/CombatResetExecution.h"
#include "combat/CombatResetExecutions.h"
#include "combat/CombatStateControllerExecution.h"
#include "combat/CombatTimerCheckExecution.h"
#include "combat/CombatUnit.h"
#include "combat/CombatUnitSynch.h"
#include "combat/CombatUnitSynchDrawLine.h"

namespace CombatConstructionSystem {

// This function reaches a block only through its own line in the list, so a new block needs both
// its header included above and its call added here. Defining a Register function alone has no
// effect until something calls it.
void CombatCoreModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatActivatedEntityGetter::Register(registry);
    CombatActivationExecuton::Register(registry);
    CombatAddAdditionalEventExecution::Register(registry);
    CombatBaseCondition::Register(registry);
    CombatBaseListner::Register(registry);
    CombatBaseStateExecution::Register(registry);
    CombatBoolCacheContainer::Register(registry);
    CombatBoolCacherExecution::Register(registry);
    CombatChangeStateSynchExecution::Register(registry);
    CombatConditionCheckEntityNull::Register(registry);
    CombatConditionParameterExecution::Register(registry);
    CombatConstBoolGetter::Register(registry);
    CombatCounterExecution::Register(registry);
    CombatCycleLogicExecution::Register(registry);
    CombatDamageHandlerExecution::Register(registry);
    CombatDamageableEntity::Register(registry);
    CombatDeathHandlerExecution::Register(registry);
    CombatDrawRayCastHitExecution::Register(registry);
    CombatEntitiesGetter::Register(registry);
    // CombatDamageableEntity derives from this type yet is registered a few lines earlier: the
    // list is sorted by name and does not put base classes before derived ones.
    CombatEntity::Register(registry);
    CombatEntityActivationExecution::Register(registry);
    CombatEntityCacheContainer::Register(registry);
    CombatEntityCacherExecution::Register(registry);
    CombatEntityDeactivationExecution::Register(registry);
    CombatEntityDeactivationNetworkEventsExecution::Register(registry);
    CombatEntityInstanceGetter::Register(registry);
    CombatEntityListCacheContainer::Register(registry);
    CombatEntityParentGetter::Register(registry);
    CombatEntityPoolGetter::Register(registry);
    CombatEntitySynchPositionAndRotation::Register(registry);
    CombatExecutionAfterSynchExecution::Register(registry);
    CombatExecutionEntityGetter::Register(registry);
    CombatFloatingParameterExecution::Register(registry);
    CombatHandledDamageConvertExecution::Register(registry);
    CombatLogExecution::Register(registry);
    CombatParameterCalculation::Register(registry);
    CombatParameterEffectExecution::Register(registry);
    CombatParametrCacherExecution::Register(registry);
    CombatRemoteBoolGetter::Register(registry);
    CombatRemoteEntityCacherExecution::Register(registry);
    CombatRemoteExecution::Register(registry);
    CombatReplaceEntityGetterExecution::Register(registry);
    CombatReplaceEventExecutionExecution::Register(registry);
    // This call and the next differ by one letter but register two separate types, the first with
    // a single execution reference and the second with a list of them.
    CombatResetExecution::Register(registry);
    CombatResetExecutions::Register(registry);
    CombatStateControllerExecution::Register(registry);
    CombatTimerCheckExecution::Register(registry);
    CombatUnit::Register(registry);
    CombatUnitSynch::Register(registry);
    CombatUnitSynchDrawLine::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatActivatedEntityGetter::Register(Engine::ComponentRegistry& registry) {
    // The field name is a string passed beside the member pointer. Renaming the C++ member
    // therefore leaves the registered name as it was, and changing the string alters the name
    // without the compiler noticing a mismatch.
    Fields<CombatActivatedEntityGetter>(registry, "CombatActivatedEntityGetter")
        .Component()
        .Ref("entityActivationExecution", &CombatActivatedEntityGetter::entityActivationExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatActivationExecuton::Register(Engine::ComponentRegistry& registry) {
    // The spelling "Executon" is part of the registered name, so correcting the class name alone
    // would leave the string unchanged. Refs is used here because the field is a list, where a
    // single reference goes through Ref.
    Fields<CombatActivationExecuton>(registry, "CombatActivationExecuton")
        .Execution()
        .Refs("gameObjects", &CombatActivationExecuton::gameObjects);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatBaseCondition::Register(Engine::ComponentRegistry& registry) {
    // The modifier is registered as an enumeration, with its numbers 0 and 1 written out here.
    // They are literals, not taken from the type of notModificator, so a change to that type has
    // to be matched by hand in this list.
    Fields<CombatBaseCondition>(registry, "CombatBaseCondition")
        .Component()
        .Enum("notModificator", &CombatBaseCondition::notModificator, {0, 1})
        .Ref("boolGetter", &CombatBaseCondition::boolGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatBoolCacheContainer::Register(Engine::ComponentRegistry& registry) {
    // Only the name and the component role are given. No field is listed, so whatever the
    // container holds is not exposed by name through this chain.
    Fields<CombatBoolCacheContainer>(registry, "CombatBoolCacheContainer").Component();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatBoolCacherExecution::Register(Engine::ComponentRegistry& registry) {
    // The leading underscores belong to the registered names as well as to the members. A lookup
    // for "boolGetter", the name CombatBaseCondition uses, would not match "_boolGetter" here.
    Fields<CombatBoolCacherExecution>(registry, "CombatBoolCacherExecution")
        .Execution()
        .Ref("_boolGetter", &CombatBoolCacherExecution::_boolGetter)
        .Ref("_cacheContainer", &CombatBoolCacherExecution::_cacheContainer);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatChangeStateSynchExecution::Register(Engine::ComponentRegistry& registry) {
    // One stateIsSynch value is registered next to a whole list of units, so the setting exists
    // once per execution and not once per listed unit.
    Fields<CombatChangeStateSynchExecution>(registry, "CombatChangeStateSynchExecution")
        .Execution()
        .Refs("combatUnitsStreamSynch", &CombatChangeStateSynchExecution::combatUnitsStreamSynch)
        .Value("stateIsSynch", &CombatChangeStateSynchExecution::stateIsSynch);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatConstBoolGetter::Register(Engine::ComponentRegistry& registry) {
    // "Value" is the name of the field, while the call before it is the builder method that
    // registers plain values; the two merely share a word. The capital letter is part of the
    // registered name.
    Fields<CombatConstBoolGetter>(registry, "CombatConstBoolGetter")
        .Component()
        .Value("Value", &CombatConstBoolGetter::Value);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatDeathHandlerExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDeathHandlerExecution>(registry, "CombatDeathHandlerExecution")
        .Execution()
        .Event("handleDeathExecution", &CombatDeathHandlerExecution::handleDeathExecution)
        .Value("interuptDeath", &CombatDeathHandlerExecution::interuptDeath)
        .Value("setHealthOnRevive", &CombatDeathHandlerExecution::setHealthOnRevive)
        .Value("healthOnRevive", &CombatDeathHandlerExecution::healthOnRevive);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatEntityInstanceGetter::Register(Engine::ComponentRegistry& registry) {
    // The field is named "entity" here and "_entity" in CombatEntityParentGetter, so the names of
    // these two similar getters are not interchangeable.
    Fields<CombatEntityInstanceGetter>(registry, "CombatEntityInstanceGetter")
        .Component()
        .Ref("entity", &CombatEntityInstanceGetter::entity);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatEntityParentGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityParentGetter>(registry, "CombatEntityParentGetter")
        .Component()
        .Ref("_entity", &CombatEntityParentGetter::_entity);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatExecutionEntityGetter::Register(Engine::ComponentRegistry& registry) {
    // Despite the word Execution in its name, this type takes the component role. The execution is
    // something it refers to, not what it is.
    Fields<CombatExecutionEntityGetter>(registry, "CombatExecutionEntityGetter")
        .Component()
        .Ref("execution", &CombatExecutionEntityGetter::execution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatHandledDamageConvertExecution::Register(Engine::ComponentRegistry& registry) {
    // The referenced handler keeps the amount of a hit in its handled damage.
    // CombatDamageHandlerExecution::Absorb stores that amount, fires its event and reads the
    // amount back straight afterwards, so a change made through SetHandledDamage counts for a hit
    // only if it lands while that event runs. Both the handler and the calculation are separate
    // objects that are referred to, not settings stored inline.
    Fields<CombatHandledDamageConvertExecution>(registry, "CombatHandledDamageConvertExecution")
        .Execution()
        .Ref("damageHandler", &CombatHandledDamageConvertExecution::damageHandler)
        .Ref("calculation", &CombatHandledDamageConvertExecution::calculation);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatLogExecution::Register(Engine::ComponentRegistry& registry) {
    // The log member goes through Value, as flags and numbers do elsewhere, because it is stored
    // in the execution itself and not referred to.
    Fields<CombatLogExecution>(registry, "CombatLogExecution")
        .Execution()
        .Value("log", &CombatLogExecution::log);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatResetExecution::Register(Engine::ComponentRegistry& registry) {
    // This variant names its one target "execution"; CombatResetExecutions uses the plural
    // "executions". Switching a block from one type to the other therefore means changing the
    // field name too.
    Fields<CombatResetExecution>(registry, "CombatResetExecution")
        .Execution()
        .Ref("execution", &CombatResetExecution::execution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatResetExecutions::Register(Engine::ComponentRegistry& registry) {
    // Refs must stay paired with the list member, just as Ref goes with the single reference in
    // CombatResetExecution.
    Fields<CombatResetExecutions>(registry, "CombatResetExecutions")
        .Execution()
        .Refs("executions", &CombatResetExecutions::executions);
}

}  // namespace CombatConstructionSystem
