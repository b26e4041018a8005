/*
 * Fills a registry with the point blocks and spells out the field tables behind their names.
 * RegisterTypes is the entry point and calls the Register of each class in turn; the Register
 * bodies below it open a table for their class, mark its kind and tie string keys to members. The
 * only thing passed along is the registry, and no state is kept here between calls.
 */
#include "combat/points/CombatPointsModule.h"

#include "combat/CombatFields.h"
#include "combat/points/CombatBulletHitTransformPointGetter.h"
#include "combat/points/CombatCachePositionExecution.h"
#include "combat/points/CombatCheckDistanceStepExecution.h"
#include "combat/points/CombatConditionDistanceToTarget.h"
#include "combat/points/CombatDamageableTransformPointGetter.h"
#include "combat/points/CombatEntityTransformPointGetter.h"
#include "combat/points/CombatHittedDamageableTransformGetter.h"
#include "combat/points/CombatModifierTransformPointOffsetGetter.h"
#include "combat/points/CombatPositionContainer.h"
#include "combat/points/CombatProjectileTargetTransformPointGetter.h"
#include "combat/points/CombatQueueTransformPointGetter.h"
#include "combat/points/CombatRemoteTransformPointGetter.h"
#include "combat/points/CombatTransformPointBySaverGetter.h"
#include "combat/points/CombatTransformPointInWorldGetter.h"
#include "combat/points/CombatTransformPointInstanceGetter.h"
#include "combat/points/CombatTransformPointOffsetGetter.h"
#include "combat/points/CombatTransformPointOnGroundGetter.h"
#include "combat/points/CombatTransformPointPlayerWeapon.h"
#include "combat/points/CombatTransformPointRandomOffsetGetter.h"
#include "combat/points/CombatTransformPointSaverExecution.h"
#include "combat/points/CombatTransformPointsDistanceCalculation.h"
#include "combat/points/CombatWeaponMediatorTargetTransformPointGetter.h"

namespace CombatConstructionSystem {

// The calls only choose which classes are registered. Which keys a class offers is decided in its
// own Register, so a new field needs no change here, while a new class needs both an include and a
// call.
void CombatPointsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatBulletHitTransformPointGetter::Register(registry);
    CombatCachePositionExecution::Register(registry);
    CombatCheckDistanceStepExecution::Register(registry);
    CombatConditionDistanceToTarget::Register(registry);
    CombatDamageableTransformPointGetter::Register(registry);
    CombatEntityTransformPointGetter::Register(registry);
    CombatHittedDamageableTransformGetter::Register(registry);
    CombatModifierTransformPointOffsetGetter::Register(registry);
    // Comes after CombatCachePositionExecution, which holds a reference to this type, since the
    // order is by name.
    CombatPositionContainer::Register(registry);
    CombatProjectileTargetTransformPointGetter::Register(registry);
    CombatQueueTransformPointGetter::Register(registry);
    CombatRemoteTransformPointGetter::Register(registry);
    CombatTransformPointBySaverGetter::Register(registry);
    CombatTransformPointInWorldGetter::Register(registry);
    CombatTransformPointInstanceGetter::Register(registry);
    CombatTransformPointOffsetGetter::Register(registry);
    CombatTransformPointOnGroundGetter::Register(registry);
    CombatTransformPointPlayerWeapon::Register(registry);
    CombatTransformPointRandomOffsetGetter::Register(registry);
    CombatTransformPointSaverExecution::Register(registry);
    CombatTransformPointsDistanceCalculation::Register(registry);
    CombatWeaponMediatorTargetTransformPointGetter::Register(registry);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The key text is given separately from the member pointer, so renaming the member does not change
// the key. Templates that name this field depend on the text.
void CombatBulletHitTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBulletHitTransformPointGetter>(registry, "CombatBulletHitTransformPointGetter")
        .Component()
        .Ref("OnBulletHitExecution", &CombatBulletHitTransformPointGetter::OnBulletHitExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The leading underscores are part of the keys. Both references are needed for the execution to
// act, because OnExecute passes nothing on when either is unset.
void CombatCachePositionExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCachePositionExecution>(registry, "CombatCachePositionExecution")
        .Execution()
        .Ref("_positionContainer", &CombatCachePositionExecution::_positionContainer)
        .Ref("_pointGetter", &CombatCachePositionExecution::_pointGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Three kinds of binding meet here: a reference, a CombatParameter and two events. The events have
// separate keys because each execution with a point getter set invokes exactly one of them, and a
// template may react to success, to failure or to both.
void CombatCheckDistanceStepExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatCheckDistanceStepExecution>(registry, "CombatCheckDistanceStepExecution")
        .Execution()
        .Ref("checkPointGetter", &CombatCheckDistanceStepExecution::checkPointGetter)
        .Param("stepDistance", &CombatCheckDistanceStepExecution::stepDistance)
        .Event("checkSuccessEventExecution", &CombatCheckDistanceStepExecution::checkSuccessEventExecution)
        .Event("checkFailEventExecution", &CombatCheckDistanceStepExecution::checkFailEventExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// _comparisonType is bound as an enum with its permitted numbers, 0 for Less and 1 for More. The
// limit used by Check comes from _distanceParameter: Start squares it into sqrCheckDistance, so a
// value bound to that key is replaced at start.
void CombatConditionDistanceToTarget::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionDistanceToTarget>(registry, "CombatConditionDistanceToTarget")
        .BaseCondition()
        .Enum("_comparisonType", &CombatConditionDistanceToTarget::_comparisonType, {0, 1})
        .Ref("_firstTransform", &CombatConditionDistanceToTarget::_firstTransform)
        .Ref("_secondTransform", &CombatConditionDistanceToTarget::_secondTransform)
        .Param("_distanceParameter", &CombatConditionDistanceToTarget::_distanceParameter)
        .Value("sqrDistanceToTarget", &CombatConditionDistanceToTarget::sqrDistanceToTarget)
        .Value("sqrCheckDistance", &CombatConditionDistanceToTarget::sqrCheckDistance);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// predictionMultiplier defaults to 0, which means no lead, so a template has to set a positive
// value to get one. useSafeMode makes a difference only while _damageableGetter is unset.
void CombatDamageableTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableTransformPointGetter>(registry, "CombatDamageableTransformPointGetter")
        .Component()
        .Ref("_damageableGetter", &CombatDamageableTransformPointGetter::_damageableGetter)
        .Value("predictionMultiplier", &CombatDamageableTransformPointGetter::predictionMultiplier)
        .Value("useSafeMode", &CombatDamageableTransformPointGetter::useSafeMode);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The entity getter is the sole input. Left unset, PointNode logs a message and returns null.
void CombatEntityTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityTransformPointGetter>(registry, "CombatEntityTransformPointGetter")
        .Component()
        .Ref("entityGetter", &CombatEntityTransformPointGetter::entityGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Shares the key OnBulletHitExecution with the bullet hit point getter. The two differ in what
// they ask the source for: here the damageable that was hit, there the position of the hit.
void CombatHittedDamageableTransformGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatHittedDamageableTransformGetter>(registry, "CombatHittedDamageableTransformGetter")
        .Component()
        .Ref("OnBulletHitExecution", &CombatHittedDamageableTransformGetter::OnBulletHitExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The offset is bound as one vector, but its sign works per axis: zero or less keeps the value of
// point, while a positive component takes that of secondPoint plus the offset.
void CombatModifierTransformPointOffsetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatModifierTransformPointOffsetGetter>(registry, "CombatModifierTransformPointOffsetGetter")
        .Component()
        .Ref("point", &CombatModifierTransformPointOffsetGetter::point)
        .Ref("secondPoint", &CombatModifierTransformPointOffsetGetter::secondPoint)
        .Value("offset", &CombatModifierTransformPointOffsetGetter::offset);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Registers the name without any field keys. The container gets its position at run time, through
// the Cache call in CombatCachePositionExecution, so there is nothing to bind.
void CombatPositionContainer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPositionContainer>(registry, "CombatPositionContainer").Component();
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The multiplier and the switch are bound with Value, not Param, so unlike stepDistance they do
// not go through a CombatParameter.
void CombatProjectileTargetTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatProjectileTargetTransformPointGetter>(registry, "CombatProjectileTargetTransformPointGetter")
        .Component()
        .Ref("projectile", &CombatProjectileTargetTransformPointGetter::projectile)
        .Value("predictionMultiplier", &CombatProjectileTargetTransformPointGetter::predictionMultiplier)
        .Value("getPositionByTargetTransform",
               &CombatProjectileTargetTransformPointGetter::getPositionByTargetTransform);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Uses Refs, the plural form, to bind listPoints under a single key; the other tables here bind
// their references one by one with Ref.
void CombatQueueTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatQueueTransformPointGetter>(registry, "CombatQueueTransformPointGetter")
        .Component()
        .Refs("listPoints", &CombatQueueTransformPointGetter::listPoints);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Two references and an id are bound side by side. The table sets no priority among them, so any
// precedence has to be looked up in the getter itself.
void CombatRemoteTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteTransformPointGetter>(registry, "CombatRemoteTransformPointGetter")
        .Component()
        .Ref("targetEntity", &CombatRemoteTransformPointGetter::targetEntity)
        .Ref("entityGetter", &CombatRemoteTransformPointGetter::entityGetter)
        .Value("targetCombatId", &CombatRemoteTransformPointGetter::targetCombatId);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The link between the two blocks is bound on this side: the getter refers to the saver execution,
// while the saver's own table has no key that points back.
void CombatTransformPointBySaverGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointBySaverGetter>(registry, "CombatTransformPointBySaverGetter")
        .Component()
        .Ref("combatTransformPointSaverExecution",
             &CombatTransformPointBySaverGetter::combatTransformPointSaverExecution);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The key point is bound with Value here, but with Ref in
// CombatModifierTransformPointOffsetGetter. The same key text therefore stands for different kinds
// of data, depending on the class.
void CombatTransformPointInWorldGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointInWorldGetter>(registry, "CombatTransformPointInWorldGetter")
        .Component()
        .Value("point", &CombatTransformPointInWorldGetter::point);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Takes over the keys _damageableGetter and predictionMultiplier from the damageable point getter.
// Each table is opened for its own class, so the shared key texts are tied to different members.
void CombatTransformPointInstanceGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointInstanceGetter>(registry, "CombatTransformPointInstanceGetter")
        .Component()
        .Ref("transformPoint", &CombatTransformPointInstanceGetter::transformPoint)
        .Ref("_damageableGetter", &CombatTransformPointInstanceGetter::_damageableGetter)
        .Value("predictionMultiplier", &CombatTransformPointInstanceGetter::predictionMultiplier);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Keys and members are paired by hand. Swapping the texts basePoint and spaceTransformPoint would
// still compile, yet it would exchange the two references in every template that sets them.
void CombatTransformPointOffsetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointOffsetGetter>(registry, "CombatTransformPointOffsetGetter")
        .Component()
        .Ref("basePoint", &CombatTransformPointOffsetGetter::basePoint)
        .Ref("spaceTransformPoint", &CombatTransformPointOffsetGetter::spaceTransformPoint)
        .Value("offset", &CombatTransformPointOffsetGetter::offset)
        .Value("offsetMultiplier", &CombatTransformPointOffsetGetter::offsetMultiplier);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The key is spelled damagable, unlike the _damageableGetter key above, and a template has to use
// this exact spelling.
void CombatTransformPointPlayerWeapon::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointPlayerWeapon>(registry, "CombatTransformPointPlayerWeapon")
        .Component()
        .Ref("damagablePlayerGetter", &CombatTransformPointPlayerWeapon::damagablePlayerGetter);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The two ends of the offset range are bound as independent values, and the table imposes no order
// between them. The space reference has the key spacePoint here, not spaceTransformPoint as in the
// fixed offset getter, so settings cannot be copied across unchanged.
void CombatTransformPointRandomOffsetGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointRandomOffsetGetter>(registry, "CombatTransformPointRandomOffsetGetter")
        .Component()
        .Ref("basePoint", &CombatTransformPointRandomOffsetGetter::basePoint)
        .Ref("spacePoint", &CombatTransformPointRandomOffsetGetter::spacePoint)
        .Value("fromOffset", &CombatTransformPointRandomOffsetGetter::fromOffset)
        .Value("toOffset", &CombatTransformPointRandomOffsetGetter::toOffset)
        .Value("offsetMultiplier", &CombatTransformPointRandomOffsetGetter::offsetMultiplier);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Marked with Execution, like the caching and distance step tables, where the getters are marked
// with Component. The point to save and the damageable getter are separate references, so a
// template sets them independently.
void CombatTransformPointSaverExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointSaverExecution>(registry, "CombatTransformPointSaverExecution")
        .Execution()
        .Ref("pointToSave", &CombatTransformPointSaverExecution::pointToSave)
        .Ref("combatDamageableGetter", &CombatTransformPointSaverExecution::combatDamageableGetter);
}

}  // namespace CombatConstructionSystem
