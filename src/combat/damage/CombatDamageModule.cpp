/*
 * Describes the damage blocks to a component registry so that templates can name them and fill
 * their fields. RegisterTypes is the entry point and hands the same registry to the Register of
 * each listed type. A Register here gives a type string, then a kind (Execution, Component or
 * BaseCondition), then any fields as a string paired with a member pointer. The strings are the
 * contract with the templates: a C++ member can be renamed without touching them, but a changed
 * string no longer matches the templates that use it.
 */
#include "combat/damage/CombatDamageModule.h"

#include "combat/CombatFields.h"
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

// The calls follow the byte order of the type names, with capitals before small letters, so
// CombatDamageHandlerDealerGetter comes before CombatDamageableCollisionGetter. Keeping a new type
// in that order makes a left-out or doubled entry easy to spot, as each type is listed once.
// Having a Register method is not enough: this module adds a type only through its line here.
void CombatDamageModule::RegisterTypes(Engine::ComponentRegistry& registry) {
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
    CombatCollisionPermanentCheckingExecution::Register(registry);
    CombatConditionDoorBetweenTwoPoints::Register(registry);
    CombatConditionHasDamagable::Register(registry);
    CombatConditionIsKilledDamagableExecution::Register(registry);
    CombatConditionLookToTarget::Register(registry);
    CombatConditionSameTarget::Register(registry);
    CombatConditionTargetPlayer::Register(registry);
    CombatConditionThereIsTarget::Register(registry);
    CombatCurrentDamagableTargetGetter::Register(registry);
    CombatCurrentTargetGetter::Register(registry);
    CombatDamagableBySaverDataGetter::Register(registry);
    CombatDamagableEntityExecution::Register(registry);
    CombatDamagableEntityExecutionGetter::Register(registry);
    CombatDamagableGetterByTargetableGetter::Register(registry);
    CombatDamagableSaver::Register(registry);
    CombatDamagableToTargetGetter::Register(registry);
    CombatDamageExecution::Register(registry);
    CombatDamageHandlerDealerGetter::Register(registry);
    CombatDamageableCollisionGetter::Register(registry);
    CombatDamageableContainer::Register(registry);
    CombatDamageableFilterExecution::Register(registry);
    CombatDamageableListExecution::Register(registry);
    CombatDamageableListInColliderGetter::Register(registry);
    CombatDamageableListInRadiusGetter::Register(registry);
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
    CombatTargetContainer::Register(registry);
    CombatTargetHandlerClearExecution::Register(registry);
    CombatTargetHandlerExecution::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The type string repeats the class's spelling letter for letter. Correcting the string alone
// would still compile, since the compiler does not compare it with the class name, but templates
// using the present name would stop matching.
void CombatBanExcecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBanExcecution>(registry, "CombatBanExcecution")
        .Execution()
        .Ref("damageableGetter", &CombatBanExcecution::damageableGetter)
        .Value("banTime", &CombatBanExcecution::banTime);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// OnBulletHit is bound with Ref and not with Event, in spite of its name, so a template has to
// supply a reference here.
void CombatBulletHitDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBulletHitDamageableGetter>(registry, "CombatBulletHitDamageableGetter")
        .Component()
        .Ref("OnBulletHit", &CombatBulletHitDamageableGetter::OnBulletHit);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Both fields are references, so a template only wires this block to its two partners; the cached
// value itself is not a template field.
void CombatCacheActivatedByDamageableExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCacheActivatedByDamageableExecution>(registry, "CombatCacheActivatedByDamageableExecution")
        .Execution()
        .Ref("entityGetter", &CombatCacheActivatedByDamageableExecution::entityGetter)
        .Ref("container", &CombatCacheActivatedByDamageableExecution::container);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// CombatCastCollisionRaycastHitGetter and CombatDamageableCollisionGetter use the field string
// collisionExecution too. Each class binds its own member, so renaming the field in one type
// leaves the other two as they are.
void CombatCastCollisionHitPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCastCollisionHitPointGetter>(registry, "CombatCastCollisionHitPointGetter")
        .Component()
        .Ref("collisionExecution", &CombatCastCollisionHitPointGetter::collisionExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The field list is the same as that of CombatCastCollisionHitPointGetter, so in a template only
// the type name tells the two apart.
void CombatCastCollisionRaycastHitGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCastCollisionRaycastHitGetter>(registry, "CombatCastCollisionRaycastHitGetter")
        .Component()
        .Ref("collisionExecution", &CombatCastCollisionRaycastHitGetter::collisionExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Two separate event fields let a template wire one outcome and leave the other alone. Their
// strings begin with a small letter, unlike OnSameExecution and OnAnotherExecution further down,
// so the style cannot be assumed from one type to the next.
void CombatCheckDamageableTargetChangedExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCheckDamageableTargetChangedExecution>(registry,
                                                        "CombatCheckDamageableTargetChangedExecution")
        .Execution()
        .Event("onTargetChanged", &CombatCheckDamageableTargetChangedExecution::onTargetChanged)
        .Event("onTargetNull", &CombatCheckDamageableTargetChangedExecution::onTargetNull)
        .Ref("targetGetter", &CombatCheckDamageableTargetChangedExecution::targetGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Although named a condition, this type is registered as an Execution, not a BaseCondition, and it
// has no result field. Its condition data goes into combatConditionInfoInteger, which is bound
// with Condition instead of Value.
void CombatConditionHasDamagable::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionHasDamagable>(registry, "CombatConditionHasDamagable")
        .Execution()
        .Ref("_combatDamageableTypeFilter", &CombatConditionHasDamagable::_combatDamageableTypeFilter)
        .Ref("damageableGetter", &CombatConditionHasDamagable::damageableGetter)
        .Condition("combatConditionInfoInteger", &CombatConditionHasDamagable::combatConditionInfoInteger);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The three field strings are the same as in CombatConditionHasDamagable, so as far as fields go,
// a template can switch between the two by changing the type name.
void CombatConditionIsKilledDamagableExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionIsKilledDamagableExecution>(registry, "CombatConditionIsKilledDamagableExecution")
        .Execution()
        .Ref("_combatDamageableTypeFilter",
             &CombatConditionIsKilledDamagableExecution::_combatDamageableTypeFilter)
        .Ref("damageableGetter", &CombatConditionIsKilledDamagableExecution::damageableGetter)
        .Condition("combatConditionInfoInteger",
                   &CombatConditionIsKilledDamagableExecution::combatConditionInfoInteger);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// BaseCondition is the kind used here and in CombatConditionThereIsTarget, and both bind a result
// field. The strings mix two styles, _combatTargetContainer with a leading underscore and
// currentTarget without; the underscore is part of the template name.
void CombatConditionSameTarget::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionSameTarget>(registry, "CombatConditionSameTarget")
        .BaseCondition()
        .Ref("_combatTargetContainer", &CombatConditionSameTarget::_combatTargetContainer)
        .Ref("currentTarget", &CombatConditionSameTarget::currentTarget)
        .Value("result", &CombatConditionSameTarget::result);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The getter's field is playerDamagableGetter here, not damageableGetter as in the two other
// conditions that have a type filter. A field list copied from one of those would name a field
// that this type does not register.
void CombatConditionTargetPlayer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionTargetPlayer>(registry, "CombatConditionTargetPlayer")
        .Execution()
        .Ref("_combatDamageableTypeFilter", &CombatConditionTargetPlayer::_combatDamageableTypeFilter)
        .Ref("playerDamagableGetter", &CombatConditionTargetPlayer::playerDamagableGetter)
        .Condition("combatConditionInfoInteger", &CombatConditionTargetPlayer::combatConditionInfoInteger);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// returnTrueIfTarget goes through Enum with the values 0 and 1 listed, while result beside it is a
// plain Value. A new enumerator would mean extending that list as well.
void CombatConditionThereIsTarget::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionThereIsTarget>(registry, "CombatConditionThereIsTarget")
        .BaseCondition()
        .Enum("returnTrueIfTarget", &CombatConditionThereIsTarget::returnTrueIfTarget, {0, 1})
        .Ref("_targetGetter", &CombatConditionThereIsTarget::_targetGetter)
        .Value("result", &CombatConditionThereIsTarget::result);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The field string is the one CombatConditionTargetPlayer uses, and it is spelled without the
// middle "e" that damageableGetter has.
void CombatCurrentDamagableTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCurrentDamagableTargetGetter>(registry, "CombatCurrentDamagableTargetGetter")
        .Component()
        .Ref("playerDamagableGetter", &CombatCurrentDamagableTargetGetter::playerDamagableGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// No field is added, so a template can name this block but finds no field of its own to set. The
// call still matters, because it is what puts the type name in the registry.
void CombatCurrentTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCurrentTargetGetter>(registry, "CombatCurrentTargetGetter").Component();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The only field is a reference, so the saver has to be a block of its own; this getter exposes no
// target data that a template could set.
void CombatDamagableBySaverDataGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableBySaverDataGetter>(registry, "CombatDamagableBySaverDataGetter")
        .Component()
        .Ref("combatDamagableSaver", &CombatDamagableBySaverDataGetter::combatDamagableSaver);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Two names here differ only in their first letter: combatDamagableEntityExecution is this
// getter's field, while CombatDamagableEntityExecution is a separate type that RegisterTypes also
// adds.
void CombatDamagableEntityExecutionGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableEntityExecutionGetter>(registry, "CombatDamagableEntityExecutionGetter")
        .Component()
        .Ref("combatDamagableEntityExecution",
             &CombatDamagableEntityExecutionGetter::combatDamagableEntityExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The field is _combatTargetGetter, whereas CombatConditionThereIsTarget calls its own
// _targetGetter, so the two strings cannot be swapped.
void CombatDamagableGetterByTargetableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableGetterByTargetableGetter>(registry, "CombatDamagableGetterByTargetableGetter")
        .Component()
        .Ref("_combatTargetGetter", &CombatDamagableGetterByTargetableGetter::_combatTargetGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// This is an Execution, while CombatDamagableBySaverDataGetter, which has a field for a saver, is
// a Component; a template sees the pair as two different kinds of block.
void CombatDamagableSaver::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableSaver>(registry, "CombatDamagableSaver")
        .Execution()
        .Ref("combatDamageableGetter", &CombatDamagableSaver::combatDamageableGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The string carries the combat prefix, as in CombatDamagableSaver; the blocks that use plain
// damageableGetter need a different template key.
void CombatDamagableToTargetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamagableToTargetGetter>(registry, "CombatDamagableToTargetGetter")
        .Component()
        .Ref("combatDamageableGetter", &CombatDamagableToTargetGetter::combatDamageableGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatDamageHandlerDealerGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageHandlerDealerGetter>(registry, "CombatDamageHandlerDealerGetter")
        .Component()
        .Ref("damageHandler", &CombatDamageHandlerDealerGetter::damageHandler);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

void CombatDamageableCollisionGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableCollisionGetter>(registry, "CombatDamageableCollisionGetter")
        .Component()
        .Ref("collisionExecution", &CombatDamageableCollisionGetter::collisionExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Nothing here lets a template preset the container's content, so it has to be filled by code at
// run time.
void CombatDamageableContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableContainer>(registry, "CombatDamageableContainer").Component();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The filter field is damageableFilter, while the condition blocks call theirs
// _combatDamageableTypeFilter. The two outcomes are separate Event fields, so a template can wire
// either branch without the other.
void CombatDamageableFilterExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableFilterExecution>(registry, "CombatDamageableFilterExecution")
        .Execution()
        .Ref("damageableFilter", &CombatDamageableFilterExecution::damageableFilter)
        .Ref("damageableGetter", &CombatDamageableFilterExecution::damageableGetter)
        .Event("passedEvent", &CombatDamageableFilterExecution::passedEvent)
        .Event("notPassedEvent", &CombatDamageableFilterExecution::notPassedEvent);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The reference is named combatDrawRayCastHitExecution, not collisionExecution as in the collision
// getters, so replacing one of those with this type in a template means renaming the field too.
void CombatDrawRayCastDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDrawRayCastDamageableGetter>(registry, "CombatDrawRayCastDamageableGetter")
        .Component()
        .Ref("combatDrawRayCastHitExecution",
             &CombatDrawRayCastDamageableGetter::combatDrawRayCastHitExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// An entity can be given directly through entity or by way of another block through entityGetter.
// The registration takes both and states no preference, so which one counts is up to the getter's
// own code.
void CombatEntityDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityDamageableGetter>(registry, "CombatEntityDamageableGetter")
        .Component()
        .Ref("entity", &CombatEntityDamageableGetter::entity)
        .Ref("entityGetter", &CombatEntityDamageableGetter::entityGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Both field strings match CombatEntityDamageableGetter, so a mistaken type name in a template
// would not show up as an unknown field.
void CombatEntityTargetDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityTargetDamageableGetter>(registry, "CombatEntityTargetDamageableGetter")
        .Component()
        .Ref("entity", &CombatEntityTargetDamageableGetter::entity)
        .Ref("entityGetter", &CombatEntityTargetDamageableGetter::entityGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Only a name and a kind are registered. A setting such as a duration would need a new member and
// a matching field line here before a template could use it.
void CombatImmortalityExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatImmortalityExecution>(registry, "CombatImmortalityExecution").Execution();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The values 1, 2 and 3 listed for tapticForce are the same as in CombatDamageExecution, so a
// change to the set of forces has to be made in both lists. No damage field is bound, so a
// template cannot give an amount.
void CombatInstaKillPropsExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatInstaKillPropsExecution>(registry, "CombatInstaKillPropsExecution")
        .Execution()
        .Ref("damageableGetter", &CombatInstaKillPropsExecution::damageableGetter)
        .Value("needTapticFeedback", &CombatInstaKillPropsExecution::needTapticFeedback)
        .Enum("tapticForce", &CombatInstaKillPropsExecution::tapticForce, {1, 2, 3});
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// remoteComponentID is bound with Value and not with Ref, so the template supplies an identifier
// instead of a reference. The direct entity field is executionEntity here, where the two entity
// getters above use entity.
void CombatRemoteDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteDamageableGetter>(registry, "CombatRemoteDamageableGetter")
        .Component()
        .Value("remoteComponentID", &CombatRemoteDamageableGetter::remoteComponentID)
        .Ref("executionEntity", &CombatRemoteDamageableGetter::executionEntity)
        .Ref("entityGetter", &CombatRemoteDamageableGetter::entityGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// neededSameCount is a Value, so the count is template data and can differ from one block to the
// next. Each of the two outcomes has its own event.
void CombatSameDamageableCheckExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSameDamageableCheckExecution>(registry, "CombatSameDamageableCheckExecution")
        .Execution()
        .Ref("damageableGetter", &CombatSameDamageableCheckExecution::damageableGetter)
        .Value("neededSameCount", &CombatSameDamageableCheckExecution::neededSameCount)
        .Event("OnSameExecution", &CombatSameDamageableCheckExecution::OnSameExecution)
        .Event("OnAnotherExecution", &CombatSameDamageableCheckExecution::OnAnotherExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// With no reference to set, this getter has to find its damageable without help from a template
// field of its own.
void CombatSelfDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSelfDamageableGetter>(registry, "CombatSelfDamageableGetter").Component();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// As with the immortality block, a template can only place this one; it has no target or amount
// field to fill.
void CombatSuicideExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatSuicideExecution>(registry, "CombatSuicideExecution").Execution();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Both strings keep the leading underscore of the members. Tidying the member names is harmless to
// templates only while the strings stay as they are.
void CombatTargetCacherExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTargetCacherExecution>(registry, "CombatTargetCacherExecution")
        .Execution()
        .Ref("_container", &CombatTargetCacherExecution::_container)
        .Ref("_targetable", &CombatTargetCacherExecution::_targetable);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Other blocks point at a container through fields such as _container and _combatTargetContainer;
// the container registers no reference back to them.
void CombatTargetContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTargetContainer>(registry, "CombatTargetContainer").Component();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// _handlerExecution is a single reference, so one such block names one handler, and a second
// handler needs a block of its own.
void CombatTargetHandlerClearExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTargetHandlerClearExecution>(registry, "CombatTargetHandlerClearExecution")
        .Execution()
        .Ref("_handlerExecution", &CombatTargetHandlerClearExecution::_handlerExecution);
}

}  // namespace CombatConstructionSystem
