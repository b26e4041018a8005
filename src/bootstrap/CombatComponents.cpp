#include "bootstrap/CombatComponents.h"

#include <string>

#include "combat/CombatActivatedEntityGetter.h"
#include "combat/CombatActivationExecuton.h"
#include "combat/CombatAddAdditionalEventExecution.h"
#include "combat/CombatBaseCondition.h"
#include "combat/CombatBaseListner.h"
#include "combat/CombatBaseStateExecution.h"
#include "combat/CombatBoolCacheContainer.h"
#include "combat/CombatBoolCacherExecution.h"
#include "combat/CombatBoolGetter.h"
#include "combat/CombatChangeStateSynchExecution.h"
#include "combat/CombatConditionCheckEntityNull.h"
#include "combat/CombatConditionParameterExecution.h"
#include "combat/CombatConstBoolGetter.h"
#include "combat/CombatCounterExecution.h"
#include "combat/CombatCycleLogicExecution.h"
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/CombatDamageableEntity.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatDeathHandlerExecution.h"
#include "combat/CombatDrawRayCastHitExecution.h"
#include "combat/CombatEntitiesGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityActivationExecution.h"
#include "combat/CombatEntityCacheContainer.h"
#include "combat/CombatEntityCacherExecution.h"
#include "combat/CombatEntityDeactivationExecution.h"
#include "combat/CombatEntityDeactivationNetworkEventsExecution.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatEntityInstanceGetter.h"
#include "combat/CombatEntityListCacheContainer.h"
#include "combat/CombatEntityParentGetter.h"
#include "combat/CombatEntityPoolGetter.h"
#include "combat/CombatEntityStreamSynch.h"
#include "combat/CombatEntitySynchPositionAndRotation.h"
#include "combat/CombatExecution.h"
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
#include "combat/CombatTransformPointGetter.h"
#include "combat/CombatUnit.h"
#include "combat/CombatUnitSynch.h"
#include "combat/CombatUnitSynchDrawLine.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

void RegisterCombatComponents(Engine::ComponentRegistry& registry) {
    RegisterCombatCoreComponents(registry);
    RegisterCombatDamageComponents(registry);
    RegisterCombatPointComponents(registry);
    RegisterCombatMotionComponents(registry);
    RegisterCombatAbilityComponents(registry);
    RegisterCombatPresentationComponents(registry);
}

void RegisterCombatCoreComponents(Engine::ComponentRegistry& registry) {
    Fields<CombatActivatedEntityGetter>(registry, "CombatActivatedEntityGetter")
        .Component()
        .Ref("entityActivationExecution", &CombatActivatedEntityGetter::entityActivationExecution);
    Fields<CombatActivationExecuton>(registry, "CombatActivationExecuton")
        .Execution()
        .Refs("gameObjects", &CombatActivationExecuton::gameObjects);
    Fields<CombatAddAdditionalEventExecution>(registry, "CombatAddAdditionalEventExecution")
        .Execution()
        .Records(
            "targetComponents", &CombatAddAdditionalEventExecution::targetComponents,
            [] { return CombatAddAdditionalEventExecution::TargetExecutionComponent{}; },
            [](auto& r, const Engine::Json& j) {
                r.Record().targetComponentID = j.value("targetComponentID", std::string());
                r.Record().targetEventName = j.value("targetEventName", std::string());
                if (j.contains("executions"))
                    r.Refs(j.at("executions"),
                           &CombatAddAdditionalEventExecution::TargetExecutionComponent::executions);
            });
    Fields<CombatBaseCondition>(registry, "CombatBaseCondition")
        .Component()
        .Enum("notModificator", &CombatBaseCondition::notModificator, {0, 1})
        .Ref("boolGetter", &CombatBaseCondition::boolGetter);
    Fields<CombatBaseListner>(registry, "CombatBaseListner")
        .Component()
        .Enum("_combatListnerEvent", &CombatBaseListner::_combatListnerEvent, {0, 1})
        .Event("OnDetectedEventExecution", &CombatBaseListner::OnDetectedEventExecution)
        .Value("skipListnerIfNotMy", &CombatBaseListner::skipListnerIfNotMy);
    Fields<CombatBaseStateExecution>(registry, "CombatBaseStateExecution")
        .Execution()
        .Value("stateName", &CombatBaseStateExecution::stateName)
        .Value("priority", &CombatBaseStateExecution::priority)
        .Refs("_conditions", &CombatBaseStateExecution::_conditions)
        .Value("firstState", &CombatBaseStateExecution::firstState)
        .Refs("_onEnterStateExecute", &CombatBaseStateExecution::_onEnterStateExecute)
        .Refs("_onExitStateExecute", &CombatBaseStateExecution::_onExitStateExecute);
    Fields<CombatBoolCacheContainer>(registry, "CombatBoolCacheContainer").Component();
    Fields<CombatBoolCacherExecution>(registry, "CombatBoolCacherExecution")
        .Execution()
        .Ref("_boolGetter", &CombatBoolCacherExecution::_boolGetter)
        .Ref("_cacheContainer", &CombatBoolCacherExecution::_cacheContainer);
    Fields<CombatChangeStateSynchExecution>(registry, "CombatChangeStateSynchExecution")
        .Execution()
        .Refs("combatUnitsStreamSynch", &CombatChangeStateSynchExecution::combatUnitsStreamSynch)
        .Value("stateIsSynch", &CombatChangeStateSynchExecution::stateIsSynch);
    Fields<CombatConditionCheckEntityNull>(registry, "CombatConditionCheckEntityNull")
        .Execution()
        .Value("IsNull", &CombatConditionCheckEntityNull::IsNull)
        .Ref("entity", &CombatConditionCheckEntityNull::entity)
        .Ref("entityGetter", &CombatConditionCheckEntityNull::entityGetter)
        .Event("OnSuccess", &CombatConditionCheckEntityNull::OnSuccess)
        .Event("OnFail", &CombatConditionCheckEntityNull::OnFail);
    Fields<CombatConditionParameterExecution>(registry, "CombatConditionParameterExecution")
        .Execution()
        .Param("_parameter", &CombatConditionParameterExecution::_parameter)
        .Records(
            "_parameterChecks", &CombatConditionParameterExecution::_parameterChecks,
            [] { return CombatConditionParameterExecution::ParameterCheck{}; },
            [](auto& r, const Engine::Json& j) {
                using Check = CombatConditionParameterExecution::ParameterCheck;
                r.Record().value = j.value("value", 0.0f);
                if (j.contains("OnSuccess")) r.Event(j.at("OnSuccess"), &Check::OnSuccess);
                if (j.contains("OnFail")) r.Event(j.at("OnFail"), &Check::OnFail);
            });
    Fields<CombatConstBoolGetter>(registry, "CombatConstBoolGetter")
        .Component()
        .Value("Value", &CombatConstBoolGetter::Value);
    Fields<CombatCounterExecution>(registry, "CombatCounterExecution")
        .Execution()
        .Value("onlyEquals", &CombatCounterExecution::onlyEquals)
        .Param("valueForEndCounter", &CombatCounterExecution::valueForEndCounter)
        .Event("OnSuccesCounterEventExecution", &CombatCounterExecution::OnSuccesCounterEventExecution)
        .Event("OnFailCounterEventExecution", &CombatCounterExecution::OnFailCounterEventExecution);
    Fields<CombatCycleLogicExecution>(registry, "CombatCycleLogicExecution")
        .Execution()
        .Value("callCount", &CombatCycleLogicExecution::callCount)
        .Value("firstDelay", &CombatCycleLogicExecution::firstDelay)
        .Value("timeBetweenCycles", &CombatCycleLogicExecution::timeBetweenCycles)
        .Value("dontRestartIfStarted", &CombatCycleLogicExecution::dontRestartIfStarted)
        .Event("eachCycleExecution", &CombatCycleLogicExecution::eachCycleExecution)
        .Event("finishExecution", &CombatCycleLogicExecution::finishExecution);
    Fields<CombatDamageHandlerExecution>(registry, "CombatDamageHandlerExecution")
        .Execution()
        .Event("handleDamageExecution", &CombatDamageHandlerExecution::handleDamageExecution)
        .Event("handleGetDamageExecution", &CombatDamageHandlerExecution::handleGetDamageExecution);
    Fields<CombatDamageableEntity>(registry, "CombatDamageableEntity")
        .Entity()
        .Param("maxHealth", &CombatDamageableEntity::maxHealth)
        .Event("OnKilledExecution", &CombatDamageableEntity::OnKilledExecution)
        .Event("OnGetDamage", &CombatDamageableEntity::OnGetDamage)
        .Value("showPopupDamage", &CombatDamageableEntity::showPopupDamage);
    Fields<CombatDeathHandlerExecution>(registry, "CombatDeathHandlerExecution")
        .Execution()
        .Event("handleDeathExecution", &CombatDeathHandlerExecution::handleDeathExecution)
        .Value("interuptDeath", &CombatDeathHandlerExecution::interuptDeath)
        .Value("setHealthOnRevive", &CombatDeathHandlerExecution::setHealthOnRevive)
        .Value("healthOnRevive", &CombatDeathHandlerExecution::healthOnRevive);
    Fields<CombatDrawRayCastHitExecution>(registry, "CombatDrawRayCastHitExecution")
        .Execution()
        .Ref("lineStartPoint", &CombatDrawRayCastHitExecution::lineStartPoint)
        .Ref("combatEntity", &CombatDrawRayCastHitExecution::combatEntity)
        .Value("distanceRay", &CombatDrawRayCastHitExecution::distanceRay)
        .Ref("effectContainer", &CombatDrawRayCastHitExecution::effectContainer)
        .Ref("effectStartLine", &CombatDrawRayCastHitExecution::effectStartLine)
        .Ref("effectEndLine", &CombatDrawRayCastHitExecution::effectEndLine)
        .Ref("damagableTargetGetter", &CombatDrawRayCastHitExecution::damagableTargetGetter)
        .Value("distanceForTargetToTransform", &CombatDrawRayCastHitExecution::distanceForTargetToTransform)
        .Value("targetOffset", &CombatDrawRayCastHitExecution::targetOffset);
    Fields<CombatEntitiesGetter>(registry, "CombatEntitiesGetter")
        .Component()
        .Enum("typeAction", &CombatEntitiesGetter::typeAction, {0, 1})
        .Refs("getters", &CombatEntitiesGetter::getters);
    Fields<CombatEntity>(registry, "CombatEntity")
        .Component()
        .Event("activatedEventExecution", &CombatEntity::activatedEventExecution)
        .Event("deactivatedEventExecution", &CombatEntity::deactivatedEventExecution)
        .Refs("combatEntityStreamSynches", &CombatEntity::combatEntityStreamSynches)
        .Value("startIsActive", &CombatEntity::startIsActive)
        .Value("includeOffset", &CombatEntity::includeOffset)
        .Value("handleNeedShowObject", &CombatEntity::handleNeedShowObject)
        .Ref("visualHandleGameObject", &CombatEntity::visualHandleGameObject);
    Fields<CombatEntityActivationExecution>(registry, "CombatEntityActivationExecution")
        .Execution()
        .Value("synchID", &CombatEntityActivationExecution::synchID)
        .Ref("entityGetter", &CombatEntityActivationExecution::entityGetter)
        .Ref("pointGetter", &CombatEntityActivationExecution::pointGetter)
        .Ref("targetDamageableGetter", &CombatEntityActivationExecution::targetDamageableGetter)
        .Value("standOnTarget", &CombatEntityActivationExecution::standOnTarget)
        .Value("detachIfKilled", &CombatEntityActivationExecution::detachIfKilled)
        .Value("dontGetRotationFromPoint", &CombatEntityActivationExecution::dontGetRotationFromPoint)
        .Value("setParentToPoint", &CombatEntityActivationExecution::setParentToPoint)
        .Value("rotationOnStartFromPoint", &CombatEntityActivationExecution::rotationOnStartFromPoint)
        .Value("useLocalData", &CombatEntityActivationExecution::useLocalData)
        .Event("activateEventExecution", &CombatEntityActivationExecution::activateEventExecution);
    Fields<CombatEntityCacheContainer>(registry, "CombatEntityCacheContainer").Component();
    Fields<CombatEntityCacherExecution>(registry, "CombatEntityCacherExecution")
        .Execution()
        .Ref("_container", &CombatEntityCacherExecution::_container)
        .Ref("_listCacheContainer", &CombatEntityCacherExecution::_listCacheContainer)
        .Ref("_entity", &CombatEntityCacherExecution::_entity);
    Fields<CombatEntityDeactivationExecution>(registry, "CombatEntityDeactivationExecution")
        .Execution()
        .Ref("entity", &CombatEntityDeactivationExecution::entity)
        .Ref("entityGetter", &CombatEntityDeactivationExecution::entityGetter);
    Fields<CombatEntityDeactivationNetworkEventsExecution>(registry,
                                                           "CombatEntityDeactivationNetworkEventsExecution")
        .Execution()
        .Ref("entity", &CombatEntityDeactivationNetworkEventsExecution::entity)
        .Ref("entityGetter", &CombatEntityDeactivationNetworkEventsExecution::entityGetter)
        .Event("onExecuteAfterNetworkDeactivation",
               &CombatEntityDeactivationNetworkEventsExecution::onExecuteAfterNetworkDeactivation);
    Fields<CombatEntityInstanceGetter>(registry, "CombatEntityInstanceGetter")
        .Component()
        .Ref("entity", &CombatEntityInstanceGetter::entity);
    Fields<CombatEntityListCacheContainer>(registry, "CombatEntityListCacheContainer")
        .Component()
        .Value("removeElementAfterGet", &CombatEntityListCacheContainer::removeElementAfterGet);
    Fields<CombatEntityParentGetter>(registry, "CombatEntityParentGetter")
        .Component()
        .Ref("_entity", &CombatEntityParentGetter::_entity);
    Fields<CombatEntityPoolGetter>(registry, "CombatEntityPoolGetter")
        .Component()
        .Value("poolItem", &CombatEntityPoolGetter::poolItem);
    Fields<CombatEntitySynchPositionAndRotation>(registry, "CombatEntitySynchPositionAndRotation")
        .Ref("targetTransform", &CombatEntitySynchPositionAndRotation::targetTransform)
        .Ref("targetTransformRotation", &CombatEntitySynchPositionAndRotation::targetTransformRotation)
        .Value("valueToHardSetPosition", &CombatEntitySynchPositionAndRotation::valueToHardSetPosition)
        .Value("speedInterpol", &CombatEntitySynchPositionAndRotation::speedInterpol)
        .Value("positionSyncSpeedMultiplier",
               &CombatEntitySynchPositionAndRotation::positionSyncSpeedMultiplier)
        .Value("rotationSyncSpeedMultiplier",
               &CombatEntitySynchPositionAndRotation::rotationSyncSpeedMultiplier)
        .Value("positionLagPredictionMultiplier",
               &CombatEntitySynchPositionAndRotation::positionLagPredictionMultiplier)
        .Value("positionPredictionTime", &CombatEntitySynchPositionAndRotation::positionPredictionTime)
        .Value("teleportationThreshold", &CombatEntitySynchPositionAndRotation::teleportationThreshold);
    Fields<CombatExecutionAfterSynchExecution>(registry, "CombatExecutionAfterSynchExecution").Execution();
    Fields<CombatExecutionEntityGetter>(registry, "CombatExecutionEntityGetter")
        .Component()
        .Ref("execution", &CombatExecutionEntityGetter::execution);
    Fields<CombatFloatingParameterExecution>(registry, "CombatFloatingParameterExecution")
        .Execution()
        .Value("min", &CombatFloatingParameterExecution::min)
        .Value("max", &CombatFloatingParameterExecution::max)
        .Value("speed", &CombatFloatingParameterExecution::speed);
    Fields<CombatHandledDamageConvertExecution>(registry, "CombatHandledDamageConvertExecution")
        .Execution()
        .Ref("damageHandler", &CombatHandledDamageConvertExecution::damageHandler)
        .Ref("calculation", &CombatHandledDamageConvertExecution::calculation);
    Fields<CombatLogExecution>(registry, "CombatLogExecution")
        .Execution()
        .Value("log", &CombatLogExecution::log);
    Fields<CombatParameterCalculation>(registry, "CombatParameterCalculation")
        .Component()
        .Param("operand", &CombatParameterCalculation::operand)
        .Enum("operation", &CombatParameterCalculation::operation, {0, 1, 2, 3})
        .Value("useClampMin", &CombatParameterCalculation::useClampMin)
        .Param("clampMinValue", &CombatParameterCalculation::clampMinValue)
        .Value("useClampMax", &CombatParameterCalculation::useClampMax)
        .Param("clampMaxValue", &CombatParameterCalculation::clampMaxValue);
    Fields<CombatParameterEffectExecution>(registry, "CombatParameterEffectExecution")
        .Execution()
        .Ref("damageableGetter", &CombatParameterEffectExecution::damageableGetter)
        .Value("effectName", &CombatParameterEffectExecution::effectName)
        .Param("modificator", &CombatParameterEffectExecution::modificator)
        .Value("activeTime", &CombatParameterEffectExecution::activeTime)
        .Enum("mergeType", &CombatParameterEffectExecution::mergeType, {0, 1})
        .Value("maxActiveEffectsCount", &CombatParameterEffectExecution::maxActiveEffectsCount)
        .Value("minExecutionDelay", &CombatParameterEffectExecution::minExecutionDelay);
    Fields<CombatParametrCacherExecution>(registry, "CombatParametrCacherExecution")
        .Execution()
        .Param("parameter", &CombatParametrCacherExecution::parameter)
        .Clamper("_clamper", &CombatParametrCacherExecution::_clamper);
    Fields<CombatRemoteBoolGetter>(registry, "CombatRemoteBoolGetter")
        .Component()
        .Ref("targetEntity", &CombatRemoteBoolGetter::targetEntity)
        .Ref("entityGetter", &CombatRemoteBoolGetter::entityGetter)
        .Value("targetCombatId", &CombatRemoteBoolGetter::targetCombatId);
    Fields<CombatRemoteEntityCacherExecution>(registry, "CombatRemoteEntityCacherExecution")
        .Execution()
        .Value("executionCombatId", &CombatRemoteEntityCacherExecution::executionCombatId)
        .Ref("_entityGetter", &CombatRemoteEntityCacherExecution::_entityGetter)
        .Ref("_entity", &CombatRemoteEntityCacherExecution::_entity);
    Fields<CombatRemoteExecution>(registry, "CombatRemoteExecution")
        .Execution()
        .Ref("_entityGetter", &CombatRemoteExecution::_entityGetter)
        .Value("executionCombatId", &CombatRemoteExecution::executionCombatId);
    Fields<CombatReplaceEntityGetterExecution>(registry, "CombatReplaceEntityGetterExecution")
        .Execution()
        .Value("sourceGetterComponentID", &CombatReplaceEntityGetterExecution::sourceGetterComponentID)
        .Ref("entityGetterReplacement", &CombatReplaceEntityGetterExecution::entityGetterReplacement);
    Fields<CombatReplaceEventExecutionExecution>(registry, "CombatReplaceEventExecutionExecution")
        .Execution()
        .Value("targetComponentID", &CombatReplaceEventExecutionExecution::targetComponentID)
        .Value("targetEventName", &CombatReplaceEventExecutionExecution::targetEventName)
        .Value("targetExecutionID", &CombatReplaceEventExecutionExecution::targetExecutionID)
        .Ref("replacementExecution", &CombatReplaceEventExecutionExecution::replacementExecution);
    Fields<CombatResetExecution>(registry, "CombatResetExecution")
        .Execution()
        .Ref("execution", &CombatResetExecution::execution);
    Fields<CombatResetExecutions>(registry, "CombatResetExecutions")
        .Execution()
        .Refs("executions", &CombatResetExecutions::executions);
    Fields<CombatStateControllerExecution>(registry, "CombatStateControllerExecution")
        .Execution()
        .Refs("_states", &CombatStateControllerExecution::_states);
    Fields<CombatTimerCheckExecution>(registry, "CombatTimerCheckExecution")
        .Execution()
        .Value("time", &CombatTimerCheckExecution::time)
        .Event("executionInTimer", &CombatTimerCheckExecution::executionInTimer)
        .Event("executionOutOfTimer", &CombatTimerCheckExecution::executionOutOfTimer);
    Fields<CombatUnit>(registry, "CombatUnit").Component().Ref("synch", &CombatUnit::synch);
    Fields<CombatUnitSynch>(registry, "CombatUnitSynch").Ref("combatUnit", &CombatUnitSynch::combatUnit);
    Fields<CombatUnitSynchDrawLine>(registry, "CombatUnitSynchDrawLine")
        .Ref("drawRayExecution", &CombatUnitSynchDrawLine::drawRayExecution);
}

}  // namespace Bootstrap
