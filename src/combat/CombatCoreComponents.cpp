/*
 * Registers the core combat classes in one pass by handing the same registry to each class's
 * static Register. Each class describes its own fields; this list only decides which classes take
 * part. A class added to the kit needs both an include and a line here, and the compiler does not
 * notice when the line is left out.
 */
#include "combat/CombatCoreComponents.h"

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

void CombatCoreComponents::Register(Engine::ComponentRegistry& registry) {
    // The order follows the names, not the references: this getter points to
    // CombatEntityActivationExecution, which comes much further down.
    CombatActivatedEntityGetter::Register(registry);
    CombatActivationExecuton::Register(registry);
    CombatAddAdditionalEventExecution::Register(registry);
    // Serves as a base class but also works alone, since its Check is implemented, so it has an
    // entry too.
    CombatBaseCondition::Register(registry);
    CombatBaseListner::Register(registry);
    CombatBaseStateExecution::Register(registry);
    // This container and the cacher below belong together: without an execution writing to it, the
    // container goes on answering false.
    CombatBoolCacheContainer::Register(registry);
    CombatBoolCacherExecution::Register(registry);
    CombatChangeStateSynchExecution::Register(registry);
    // The two condition executions differ in their events: this one fires one per run, the next
    // may fire several OnFail before a single OnSuccess.
    CombatConditionCheckEntityNull::Register(registry);
    CombatConditionParameterExecution::Register(registry);
    // CombatBoolGetter is abstract and has no Register, so only concrete getters such as this one
    // are listed.
    CombatConstBoolGetter::Register(registry);
    CombatCounterExecution::Register(registry);
    CombatCycleLogicExecution::Register(registry);
    CombatDamageHandlerExecution::Register(registry);
    // The sorting goes by character code, which puts the capital H of the line above before the
    // small a here.
    CombatDamageableEntity::Register(registry);
    CombatDeathHandlerExecution::Register(registry);
    CombatDrawRayCastHitExecution::Register(registry);
    CombatEntitiesGetter::Register(registry);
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
    // The class is spelled without the second e of Parameter, so it sorts after the two lines
    // above.
    CombatParametrCacherExecution::Register(registry);
    CombatRemoteBoolGetter::Register(registry);
    CombatRemoteEntityCacherExecution::Register(registry);
    CombatRemoteExecution::Register(registry);
    CombatReplaceEntityGetterExecution::Register(registry);
    CombatReplaceEventExecutionExecution::Register(registry);
    // This class and the next differ by a single letter but are two separate types, and each needs
    // its line.
    CombatResetExecution::Register(registry);
    CombatResetExecutions::Register(registry);
    CombatStateControllerExecution::Register(registry);
    CombatTimerCheckExecution::Register(registry);
    // A derived class that declares no Register would still compile here, as the call would then
    // quietly run the inherited one.
    CombatUnit::Register(registry);
    CombatUnitSynch::Register(registry);
    CombatUnitSynchDrawLine::Register(registry);
}

}  // namespace CombatConstructionSystem
