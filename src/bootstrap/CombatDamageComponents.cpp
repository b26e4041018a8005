#include "bootstrap/CombatComponents.h"

#include <string>

#include "combat/CombatBaseFilter.h"
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatDrawRayCastHitExecution.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/damage/CombatActivatedByDamageableContainer.h"
#include "combat/damage/CombatBanExcecution.h"
#include "combat/damage/CombatBoxCastCollisonDetection.h"
#include "combat/damage/CombatBulletHitDamageableGetter.h"
#include "combat/damage/CombatCacheActivatedByDamageableExecution.h"
#include "combat/damage/CombatCacheDamageableExecution.h"
#include "combat/damage/CombatCastCollisionHitPointGetter.h"
#include "combat/damage/CombatCastCollisionRaycastHitGetter.h"
#include "combat/damage/CombatCheckDamageableTargetChangedExecution.h"
#include "combat/damage/CombatCheckOutOfZoneExecution.h"
#include "combat/damage/CombatCollisionCheckExecution.h"
#include "combat/damage/CombatCollisionDetection.h"
#include "combat/damage/CombatCollisionPermanentCheckingExecution.h"
#include "combat/damage/CombatConditionDoorBetweenTwoPoints.h"
#include "combat/damage/CombatConditionHasDamagable.h"
#include "combat/damage/CombatConditionIsKilledDamagableExecution.h"
#include "combat/damage/CombatConditionLookToTarget.h"
#include "combat/damage/CombatConditionSameTarget.h"
#include "combat/damage/CombatConditionTargetPlayer.h"
#include "combat/damage/CombatConditionThereIsTarget.h"
#include "combat/damage/CombatCurrentDamagableTargetGetter.h"
#include "combat/damage/CombatCurrentTargetGetter.h"
#include "combat/damage/CombatDamagableBySaverDataGetter.h"
#include "combat/damage/CombatDamagableEntityExecution.h"
#include "combat/damage/CombatDamagableEntityExecutionGetter.h"
#include "combat/damage/CombatDamagableGetterByTargetableGetter.h"
#include "combat/damage/CombatDamagableSaver.h"
#include "combat/damage/CombatDamagableToTargetGetter.h"
#include "combat/damage/CombatDamageDealerGetter.h"
#include "combat/damage/CombatDamageExecution.h"
#include "combat/damage/CombatDamageHandlerDealerGetter.h"
#include "combat/damage/CombatDamageableCollisionGetter.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/damage/CombatDamageableFilterExecution.h"
#include "combat/damage/CombatDamageableListExecution.h"
#include "combat/damage/CombatDamageableListGetter.h"
#include "combat/damage/CombatDamageableListInColliderGetter.h"
#include "combat/damage/CombatDamageableListInRadiusGetter.h"
#include "combat/damage/CombatDamageableTypeFilter.h"
#include "combat/damage/CombatDrawRayCastDamageableGetter.h"
#include "combat/damage/CombatEntityDamageableGetter.h"
#include "combat/damage/CombatEntityTargetDamageableGetter.h"
#include "combat/damage/CombatGetDamageDamagableExecution.h"
#include "combat/damage/CombatHealingExecution.h"
#include "combat/damage/CombatImmortalityExecution.h"
#include "combat/damage/CombatInstaKillPropsExecution.h"
#include "combat/damage/CombatRaycastHitGetter.h"
#include "combat/damage/CombatRemoteDamageableGetter.h"
#include "combat/damage/CombatSameDamageableCheckExecution.h"
#include "combat/damage/CombatSelfDamageableGetter.h"
#include "combat/damage/CombatSuicideExecution.h"
#include "combat/damage/CombatTargetCacherExecution.h"
#include "combat/damage/CombatTargetContainer.h"
#include "combat/damage/CombatTargetGetter.h"
#include "combat/damage/CombatTargetHandlerClearExecution.h"
#include "combat/damage/CombatTargetHandlerExecution.h"
#include "platform/physics/Collider.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

void RegisterCombatDamageComponents(Engine::ComponentRegistry& registry) {
    Fields<CombatActivatedByDamageableContainer>(registry, "CombatActivatedByDamageableContainer")
        .Component()
        .Ref("_currentDamageableGetter", &CombatActivatedByDamageableContainer::_currentDamageableGetter);
    Fields<CombatBanExcecution>(registry, "CombatBanExcecution")
        .Execution()
        .Ref("damageableGetter", &CombatBanExcecution::damageableGetter)
        .Value("banTime", &CombatBanExcecution::banTime);
    CombatCollisionDetection::BindFields(Fields<CombatBoxCastCollisonDetection>(registry, "CombatBoxCastCollisonDetection"))
        .Value("boxCastCenter", &CombatBoxCastCollisonDetection::boxCastCenter)
        .Value("boxCastSize", &CombatBoxCastCollisonDetection::boxCastSize)
        .Value("drawBox", &CombatBoxCastCollisonDetection::drawBox)
        .Enum("detectionType", &CombatBoxCastCollisonDetection::detectionType, {0, 1})
        .Value("listHitLayerMask", &CombatBoxCastCollisonDetection::listHitLayerMask)
        .Value("ignoreTriggers", &CombatBoxCastCollisonDetection::ignoreTriggers)
        .Value("scailingByGlobal", &CombatBoxCastCollisonDetection::scailingByGlobal)
        .Value("additionalRayCastChecking", &CombatBoxCastCollisonDetection::additionalRayCastChecking)
        .Value("posToRayCheck", &CombatBoxCastCollisonDetection::posToRayCheck)
        .Value("listRayHitLayerMask", &CombatBoxCastCollisonDetection::listRayHitLayerMask)
        .Value("onlyOverlap", &CombatBoxCastCollisonDetection::onlyOverlap);
    Fields<CombatBulletHitDamageableGetter>(registry, "CombatBulletHitDamageableGetter")
        .Component()
        .Ref("OnBulletHit", &CombatBulletHitDamageableGetter::OnBulletHit);
    Fields<CombatCacheActivatedByDamageableExecution>(registry, "CombatCacheActivatedByDamageableExecution")
        .Execution()
        .Ref("entityGetter", &CombatCacheActivatedByDamageableExecution::entityGetter)
        .Ref("container", &CombatCacheActivatedByDamageableExecution::container);
    Fields<CombatCacheDamageableExecution>(registry, "CombatCacheDamageableExecution")
        .Execution()
        .Ref("damageableGetter", &CombatCacheDamageableExecution::damageableGetter)
        .Ref("container", &CombatCacheDamageableExecution::container);
    Fields<CombatCastCollisionHitPointGetter>(registry, "CombatCastCollisionHitPointGetter")
        .Component()
        .Ref("collisionExecution", &CombatCastCollisionHitPointGetter::collisionExecution);
    Fields<CombatCastCollisionRaycastHitGetter>(registry, "CombatCastCollisionRaycastHitGetter")
        .Component()
        .Ref("collisionExecution", &CombatCastCollisionRaycastHitGetter::collisionExecution);
    Fields<CombatCheckDamageableTargetChangedExecution>(registry,
                                                        "CombatCheckDamageableTargetChangedExecution")
        .Execution()
        .Event("onTargetChanged", &CombatCheckDamageableTargetChangedExecution::onTargetChanged)
        .Event("onTargetNull", &CombatCheckDamageableTargetChangedExecution::onTargetNull)
        .Ref("targetGetter", &CombatCheckDamageableTargetChangedExecution::targetGetter);
    Fields<CombatCheckOutOfZoneExecution>(registry, "CombatCheckOutOfZoneExecution")
        .Execution()
        .Event("OnInZone", &CombatCheckOutOfZoneExecution::OnInZone)
        .Event("OnOutZone", &CombatCheckOutOfZoneExecution::OnOutZone);
    Fields<CombatCollisionCheckExecution>(registry, "CombatCollisionCheckExecution")
        .Execution()
        .Ref("collisionDetectionComponent", &CombatCollisionCheckExecution::collisionDetectionComponent)
        .Event("OnCollisionEventExecution", &CombatCollisionCheckExecution::OnCollisionEventExecution)
        .Event("OnFailCollisionEventExecution", &CombatCollisionCheckExecution::OnFailCollisionEventExecution)
        .Value("moveEntityToHitPoint", &CombatCollisionCheckExecution::moveEntityToHitPoint)
        .Ref("collisionDamageableFilter", &CombatCollisionCheckExecution::collisionDamageableFilter);
    CombatCollisionCheckExecution::BindFields(Fields<CombatCollisionPermanentCheckingExecution>(registry, "CombatCollisionPermanentCheckingExecution"))
        .Ref("collisionDetection", &CombatCollisionPermanentCheckingExecution::collisionDetection)
        .Enum("checkingType", &CombatCollisionPermanentCheckingExecution::checkingType, {0, 1});
    Fields<CombatConditionDoorBetweenTwoPoints>(registry, "CombatConditionDoorBetweenTwoPoints")
        .BaseCondition()
        .Ref("_firstTransform", &CombatConditionDoorBetweenTwoPoints::_firstTransform)
        .Ref("_secondTransform", &CombatConditionDoorBetweenTwoPoints::_secondTransform)
        .Value("keepReportsDoor", &CombatConditionDoorBetweenTwoPoints::keepReportsDoor)
        .Value("timeToKeep", &CombatConditionDoorBetweenTwoPoints::timeToKeep)
        .Value("result", &CombatConditionDoorBetweenTwoPoints::result);
    Fields<CombatConditionHasDamagable>(registry, "CombatConditionHasDamagable")
        .Execution()
        .Ref("_combatDamageableTypeFilter", &CombatConditionHasDamagable::_combatDamageableTypeFilter)
        .Ref("damageableGetter", &CombatConditionHasDamagable::damageableGetter)
        .Condition("combatConditionInfoInteger", &CombatConditionHasDamagable::combatConditionInfoInteger);
    Fields<CombatConditionIsKilledDamagableExecution>(registry, "CombatConditionIsKilledDamagableExecution")
        .Execution()
        .Ref("_combatDamageableTypeFilter",
             &CombatConditionIsKilledDamagableExecution::_combatDamageableTypeFilter)
        .Ref("damageableGetter", &CombatConditionIsKilledDamagableExecution::damageableGetter)
        .Condition("combatConditionInfoInteger",
                   &CombatConditionIsKilledDamagableExecution::combatConditionInfoInteger);
    Fields<CombatConditionLookToTarget>(registry, "CombatConditionLookToTarget")
        .Execution()
        .Ref("me", &CombatConditionLookToTarget::me)
        .Ref("target", &CombatConditionLookToTarget::target)
        .Condition("combatConditionInfoInteger", &CombatConditionLookToTarget::combatConditionInfoInteger);
    Fields<CombatConditionSameTarget>(registry, "CombatConditionSameTarget")
        .BaseCondition()
        .Ref("_combatTargetContainer", &CombatConditionSameTarget::_combatTargetContainer)
        .Ref("currentTarget", &CombatConditionSameTarget::currentTarget)
        .Value("result", &CombatConditionSameTarget::result);
    Fields<CombatConditionTargetPlayer>(registry, "CombatConditionTargetPlayer")
        .Execution()
        .Ref("_combatDamageableTypeFilter", &CombatConditionTargetPlayer::_combatDamageableTypeFilter)
        .Ref("playerDamagableGetter", &CombatConditionTargetPlayer::playerDamagableGetter)
        .Condition("combatConditionInfoInteger", &CombatConditionTargetPlayer::combatConditionInfoInteger);
    Fields<CombatConditionThereIsTarget>(registry, "CombatConditionThereIsTarget")
        .BaseCondition()
        .Enum("returnTrueIfTarget", &CombatConditionThereIsTarget::returnTrueIfTarget, {0, 1})
        .Ref("_targetGetter", &CombatConditionThereIsTarget::_targetGetter)
        .Value("result", &CombatConditionThereIsTarget::result);
    Fields<CombatCurrentDamagableTargetGetter>(registry, "CombatCurrentDamagableTargetGetter")
        .Component()
        .Ref("playerDamagableGetter", &CombatCurrentDamagableTargetGetter::playerDamagableGetter);
    Fields<CombatCurrentTargetGetter>(registry, "CombatCurrentTargetGetter").Component();
    Fields<CombatDamagableBySaverDataGetter>(registry, "CombatDamagableBySaverDataGetter")
        .Component()
        .Ref("combatDamagableSaver", &CombatDamagableBySaverDataGetter::combatDamagableSaver);
    Fields<CombatDamagableEntityExecution>(registry, "CombatDamagableEntityExecution")
        .Execution()
        .Ref("myOwner", &CombatDamagableEntityExecution::myOwner)
        .Ref("damagableCollider", &CombatDamagableEntityExecution::damagableCollider)
        .Ref("aimPoint", &CombatDamagableEntityExecution::aimPoint)
        .Ref("targetMark", &CombatDamagableEntityExecution::targetMark)
        .Event("synchDamageExecution", &CombatDamagableEntityExecution::synchDamageExecution)
        .Value("maxHealth", &CombatDamagableEntityExecution::maxHealth)
        .Value("currentHealth", &CombatDamagableEntityExecution::currentHealth)
        .Value("hpBarYOffset", &CombatDamagableEntityExecution::hpBarYOffset)
        .Event("OnKilledEntity", &CombatDamagableEntityExecution::OnKilledEntity);
    Fields<CombatDamagableEntityExecutionGetter>(registry, "CombatDamagableEntityExecutionGetter")
        .Component()
        .Ref("combatDamagableEntityExecution",
             &CombatDamagableEntityExecutionGetter::combatDamagableEntityExecution);
    Fields<CombatDamagableGetterByTargetableGetter>(registry, "CombatDamagableGetterByTargetableGetter")
        .Component()
        .Ref("_combatTargetGetter", &CombatDamagableGetterByTargetableGetter::_combatTargetGetter);
    Fields<CombatDamagableSaver>(registry, "CombatDamagableSaver")
        .Execution()
        .Ref("combatDamageableGetter", &CombatDamagableSaver::combatDamageableGetter);
    Fields<CombatDamagableToTargetGetter>(registry, "CombatDamagableToTargetGetter")
        .Component()
        .Ref("combatDamageableGetter", &CombatDamagableToTargetGetter::combatDamageableGetter);
    Fields<CombatDamageExecution>(registry, "CombatDamageExecution")
        .Execution()
        .Ref("damageableGetter", &CombatDamageExecution::damageableGetter)
        .Ref("raycastHitGetter", &CombatDamageExecution::raycastHitGetter)
        .Value("deanonMeOnDamage", &CombatDamageExecution::deanonMeOnDamage)
        .Value("deanonEnemyOnDamage", &CombatDamageExecution::deanonEnemyOnDamage)
        .Ref("dealerGetter", &CombatDamageExecution::dealerGetter)
        .Param("damage", &CombatDamageExecution::damage)
        .Value("needTapticFeedback", &CombatDamageExecution::needTapticFeedback)
        .Enum("tapticForce", &CombatDamageExecution::tapticForce, {1, 2, 3})
        .Value("dontIsMineWorkLocal", &CombatDamageExecution::dontIsMineWorkLocal)
        .Event("OnFailedApplyDamageEventExecution", &CombatDamageExecution::OnFailedApplyDamageEventExecution)
        .Event("OnSuccessApplyDamageEventExecution",
               &CombatDamageExecution::OnSuccessApplyDamageEventExecution);
    Fields<CombatDamageHandlerDealerGetter>(registry, "CombatDamageHandlerDealerGetter")
        .Component()
        .Ref("damageHandler", &CombatDamageHandlerDealerGetter::damageHandler);
    Fields<CombatDamageableCollisionGetter>(registry, "CombatDamageableCollisionGetter")
        .Component()
        .Ref("collisionExecution", &CombatDamageableCollisionGetter::collisionExecution);
    Fields<CombatDamageableContainer>(registry, "CombatDamageableContainer").Component();
    Fields<CombatDamageableFilterExecution>(registry, "CombatDamageableFilterExecution")
        .Execution()
        .Ref("damageableFilter", &CombatDamageableFilterExecution::damageableFilter)
        .Ref("damageableGetter", &CombatDamageableFilterExecution::damageableGetter)
        .Event("passedEvent", &CombatDamageableFilterExecution::passedEvent)
        .Event("notPassedEvent", &CombatDamageableFilterExecution::notPassedEvent);
    Fields<CombatDamageableListExecution>(registry, "CombatDamageableListExecution")
        .Execution()
        .Ref("damageableListGetter", &CombatDamageableListExecution::damageableListGetter)
        .Event("eachEventExecution", &CombatDamageableListExecution::eachEventExecution)
        .Event("endCycleExecution", &CombatDamageableListExecution::endCycleExecution);
    CombatDamageableListGetter::BindFields(Fields<CombatDamageableListInColliderGetter>(registry, "CombatDamageableListInColliderGetter"))
        .Ref("startPointGetter", &CombatDamageableListInColliderGetter::startPointGetter)
        .Value("additionalRayCastChecking", &CombatDamageableListInColliderGetter::additionalRayCastChecking)
        .Value("radius", &CombatDamageableListInColliderGetter::radius)
        .Param("radiusParam", &CombatDamageableListInColliderGetter::radiusParam)
        .Value("listHitLayerMask", &CombatDamageableListInColliderGetter::listHitLayerMask);
    CombatDamageableListGetter::BindFields(Fields<CombatDamageableListInRadiusGetter>(registry, "CombatDamageableListInRadiusGetter"))
        .Ref("startPointGetter", &CombatDamageableListInRadiusGetter::startPointGetter)
        .Value("radius", &CombatDamageableListInRadiusGetter::radius)
        .Param("radiusParam", &CombatDamageableListInRadiusGetter::radiusParam)
        .Value("drawRadiusSphere", &CombatDamageableListInRadiusGetter::drawRadiusSphere)
        .Value("additionalRayCastChecking", &CombatDamageableListInRadiusGetter::additionalRayCastChecking)
        .Value("listHitLayerMask", &CombatDamageableListInRadiusGetter::listHitLayerMask);
    Fields<CombatDamageableTypeFilter>(registry, "CombatDamageableTypeFilter")
        .Component()
        .Value("myPlayer", &CombatDamageableTypeFilter::myPlayer)
        .Value("player", &CombatDamageableTypeFilter::player)
        .Value("mob", &CombatDamageableTypeFilter::mob)
        .Value("props", &CombatDamageableTypeFilter::props)
        .Value("onlyEnemies", &CombatDamageableTypeFilter::onlyEnemies)
        .Value("onlyMyTeam", &CombatDamageableTypeFilter::onlyMyTeam)
        .Value("_null", &CombatDamageableTypeFilter::_null);
    Fields<CombatDrawRayCastDamageableGetter>(registry, "CombatDrawRayCastDamageableGetter")
        .Component()
        .Ref("combatDrawRayCastHitExecution",
             &CombatDrawRayCastDamageableGetter::combatDrawRayCastHitExecution);
    Fields<CombatEntityDamageableGetter>(registry, "CombatEntityDamageableGetter")
        .Component()
        .Ref("entity", &CombatEntityDamageableGetter::entity)
        .Ref("entityGetter", &CombatEntityDamageableGetter::entityGetter);
    Fields<CombatEntityTargetDamageableGetter>(registry, "CombatEntityTargetDamageableGetter")
        .Component()
        .Ref("entity", &CombatEntityTargetDamageableGetter::entity)
        .Ref("entityGetter", &CombatEntityTargetDamageableGetter::entityGetter);
    Fields<CombatGetDamageDamagableExecution>(registry, "CombatGetDamageDamagableExecution")
        .Execution()
        .Ref("damagableEntityExecution", &CombatGetDamageDamagableExecution::damagableEntityExecution);
    Fields<CombatHealingExecution>(registry, "CombatHealingExecution")
        .Execution()
        .Param("healing", &CombatHealingExecution::healing)
        .Ref("damageableGetter", &CombatHealingExecution::damageableGetter);
    Fields<CombatImmortalityExecution>(registry, "CombatImmortalityExecution").Execution();
    Fields<CombatInstaKillPropsExecution>(registry, "CombatInstaKillPropsExecution")
        .Execution()
        .Ref("damageableGetter", &CombatInstaKillPropsExecution::damageableGetter)
        .Value("needTapticFeedback", &CombatInstaKillPropsExecution::needTapticFeedback)
        .Enum("tapticForce", &CombatInstaKillPropsExecution::tapticForce, {1, 2, 3});
    Fields<CombatRemoteDamageableGetter>(registry, "CombatRemoteDamageableGetter")
        .Component()
        .Value("remoteComponentID", &CombatRemoteDamageableGetter::remoteComponentID)
        .Ref("executionEntity", &CombatRemoteDamageableGetter::executionEntity)
        .Ref("entityGetter", &CombatRemoteDamageableGetter::entityGetter);
    Fields<CombatSameDamageableCheckExecution>(registry, "CombatSameDamageableCheckExecution")
        .Execution()
        .Ref("damageableGetter", &CombatSameDamageableCheckExecution::damageableGetter)
        .Value("neededSameCount", &CombatSameDamageableCheckExecution::neededSameCount)
        .Event("OnSameExecution", &CombatSameDamageableCheckExecution::OnSameExecution)
        .Event("OnAnotherExecution", &CombatSameDamageableCheckExecution::OnAnotherExecution);
    Fields<CombatSelfDamageableGetter>(registry, "CombatSelfDamageableGetter").Component();
    Fields<CombatSuicideExecution>(registry, "CombatSuicideExecution").Execution();
    Fields<CombatTargetCacherExecution>(registry, "CombatTargetCacherExecution")
        .Execution()
        .Ref("_container", &CombatTargetCacherExecution::_container)
        .Ref("_targetable", &CombatTargetCacherExecution::_targetable);
    Fields<CombatTargetContainer>(registry, "CombatTargetContainer").Component();
    Fields<CombatTargetHandlerClearExecution>(registry, "CombatTargetHandlerClearExecution")
        .Execution()
        .Ref("_handlerExecution", &CombatTargetHandlerClearExecution::_handlerExecution);
    Fields<CombatTargetHandlerExecution>(registry, "CombatTargetHandlerExecution")
        .Execution()
        .Ref("_targetGetter", &CombatTargetHandlerExecution::_targetGetter)
        .Ref("rayOriginTransform", &CombatTargetHandlerExecution::rayOriginTransform)
        .Event("onTargetChanged", &CombatTargetHandlerExecution::onTargetChanged)
        .Event("onTick", &CombatTargetHandlerExecution::onTick)
        .Event("onTargetReachableChange", &CombatTargetHandlerExecution::onTargetReachableChange)
        .Value("checkRayReachable", &CombatTargetHandlerExecution::checkRayReachable)
        .Value("listHitLayerMask", &CombatTargetHandlerExecution::listHitLayerMask);
}

}  // namespace Bootstrap
