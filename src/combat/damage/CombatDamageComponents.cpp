/*
 * Registers the damage components with one registry through a single call. Each class describes
 * its own fields in a static Register, and this function only passes the registry on to them. The
 * includes above and the calls below run in the same order, one for one, which makes a gap easy to
 * spot.
 */
#include "combat/damage/CombatDamageComponents.h"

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
#include "combat/damage/CombatDamageExecution.h"
#include "combat/damage/CombatDamageHandlerDealerGetter.h"
#include "combat/damage/CombatDamageableCollisionGetter.h"
#include "combat/damage/CombatDamageableContainer.h"
#include "combat/damage/CombatDamageableFilterExecution.h"
#include "combat/damage/CombatDamageableListExecution.h"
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
#include "combat/damage/CombatRemoteDamageableGetter.h"
#include "combat/damage/CombatSameDamageableCheckExecution.h"
#include "combat/damage/CombatSelfDamageableGetter.h"
#include "combat/damage/CombatSuicideExecution.h"
#include "combat/damage/CombatTargetCacherExecution.h"
#include "combat/damage/CombatTargetContainer.h"
#include "combat/damage/CombatTargetHandlerClearExecution.h"
#include "combat/damage/CombatTargetHandlerExecution.h"

namespace CombatConstructionSystem {

// A new component needs both its include and its call here. The include alone compiles but leaves
// the class unregistered by this function.
void CombatDamageComponents::Register(Engine::ComponentRegistry& registry) {
    CombatActivatedByDamageableContainer::Register(registry);
    CombatBanExcecution::Register(registry);
    CombatBoxCastCollisonDetection::Register(registry);
    CombatBulletHitDamageableGetter::Register(registry);
    CombatCacheActivatedByDamageableExecution::Register(registry);
    CombatCacheDamageableExecution::Register(registry);
    CombatCastCollisionHitPointGetter::Register(registry);
    CombatCastCollisionRaycastHitGetter::Register(registry);
    CombatCheckDamageableTargetChangedExecution::Register(registry);
    CombatCheckOutOfZoneExecution::Register(registry);
    CombatCollisionCheckExecution::Register(registry);
    // This class derives from the one registered just above, so it must declare a Register of its
    // own. Without one the name would resolve to the inherited function, and the base would be
    // registered a second time.
    CombatCollisionPermanentCheckingExecution::Register(registry);
    // The conditions that follow are of two kinds. The door, same-target and there-is-target ones
    // register through BaseCondition and answer a Check call, while the others register as
    // executions and answer by firing events.
    CombatConditionDoorBetweenTwoPoints::Register(registry);
    CombatConditionHasDamagable::Register(registry);
    CombatConditionIsKilledDamagableExecution::Register(registry);
    CombatConditionLookToTarget::Register(registry);
    CombatConditionSameTarget::Register(registry);
    CombatConditionTargetPlayer::Register(registry);
    CombatConditionThereIsTarget::Register(registry);
    CombatCurrentDamagableTargetGetter::Register(registry);
    CombatCurrentTargetGetter::Register(registry);
    // Reads from CombatDamagableSaver, registered a few lines below; the two are linked by a
    // reference field and not by their order here.
    CombatDamagableBySaverDataGetter::Register(registry);
    CombatDamagableEntityExecution::Register(registry);
    CombatDamagableEntityExecutionGetter::Register(registry);
    // Forms a pair with CombatDamagableToTargetGetter below: one turns a target into a damageable,
    // the other a damageable into a target.
    CombatDamagableGetterByTargetableGetter::Register(registry);
    CombatDamagableSaver::Register(registry);
    CombatDamagableToTargetGetter::Register(registry);
    // The names are sorted by character code, and both spellings, Damagable and Damageable, occur.
    // Those with Damagable therefore come first, then DamageExecution and DamageHandler, since
    // capitals sort before small letters, and then those with Damageable.
    CombatDamageExecution::Register(registry);
    CombatDamageHandlerDealerGetter::Register(registry);
    CombatDamageableCollisionGetter::Register(registry);
    CombatDamageableContainer::Register(registry);
    CombatDamageableFilterExecution::Register(registry);
    CombatDamageableListExecution::Register(registry);
    CombatDamageableListInColliderGetter::Register(registry);
    CombatDamageableListInRadiusGetter::Register(registry);
    // The filter type that CombatConditionHasDamagable and CombatConditionTargetPlayer refer to;
    // both also work without one.
    CombatDamageableTypeFilter::Register(registry);
    CombatDrawRayCastDamageableGetter::Register(registry);
    CombatEntityDamageableGetter::Register(registry);
    CombatEntityTargetDamageableGetter::Register(registry);
    CombatGetDamageDamagableExecution::Register(registry);
    CombatHealingExecution::Register(registry);
    CombatImmortalityExecution::Register(registry);
    CombatInstaKillPropsExecution::Register(registry);
    CombatRemoteDamageableGetter::Register(registry);
    CombatSameDamageableCheckExecution::Register(registry);
    CombatSelfDamageableGetter::Register(registry);
    CombatSuicideExecution::Register(registry);
    CombatTargetCacherExecution::Register(registry);
    // Holds the remembered target that CombatConditionSameTarget compares with the current one.
    CombatTargetContainer::Register(registry);
    CombatTargetHandlerClearExecution::Register(registry);
    CombatTargetHandlerExecution::Register(registry);
}

}  // namespace CombatConstructionSystem
