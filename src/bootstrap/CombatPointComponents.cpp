/*
 * Describes the point and mark classes to the component registry, so that templates can name them
 * and fill their fields. Each chain starts from Fields with a class and its template name, usually
 * states what kind of thing the class is, and then ties text keys to member pointers. No component
 * object is created here; the chains only describe how one is to be filled. Position getters and
 * their helpers come first, then the classes that add, count, check and remove marks.
 */
#include "bootstrap/CombatComponents.h"

#include <string>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/marks/CombatAddMarkToDamagable.h"
#include "combat/marks/CombatCheckMarksByListEventsExcecution.h"
#include "combat/marks/CombatCheckMarksExcecution.h"
#include "combat/marks/CombatClearEffectsExecution.h"
#include "combat/marks/CombatCountMarksGetter.h"
#include "combat/marks/CombatEffectExecution.h"
#include "combat/marks/CombatEffectMarkDamagableGetter.h"
#include "combat/marks/CombatEffectMarkHandler.h"
#include "combat/marks/CombatEffectMarkTransformPointGetter.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "combat/marks/CombatEffectMarksExcecutionController.h"
#include "combat/marks/CombatRemoveMarkExecution.h"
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
#include "platform/realtime/RealtimeView.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

// The compiler checks the member pointers but not the strings. Renaming a member breaks the build
// here, while changing a string still compiles and silently stops matching templates that use the
// old key. Spellings such as Damagable, Hitted and Excecution, and the leading underscores on some
// keys, are therefore part of the template format and must be kept exactly.
void RegisterCombatPointComponents(Engine::ComponentRegistry& registry) {
    // This key starts with a capital letter, unlike the other field keys here, and
    // CombatHittedDamageableTransformGetter uses the same one. Each class binds it to its own
    // member.
    Fields<CombatBulletHitTransformPointGetter>(registry, "CombatBulletHitTransformPointGetter")
        .Component()
        .Ref("OnBulletHitExecution", &CombatBulletHitTransformPointGetter::OnBulletHitExecution);
    Fields<CombatCachePositionExecution>(registry, "CombatCachePositionExecution")
        .Execution()
        .Ref("_positionContainer", &CombatCachePositionExecution::_positionContainer)
        .Ref("_pointGetter", &CombatCachePositionExecution::_pointGetter);
    // The two outcomes have separate events, so a template can react to a passed check, a failed
    // one or both. The distance is bound with Param rather than Value, as are the other distance
    // limits in this function.
    Fields<CombatCheckDistanceStepExecution>(registry, "CombatCheckDistanceStepExecution")
        .Execution()
        .Ref("checkPointGetter", &CombatCheckDistanceStepExecution::checkPointGetter)
        .Param("stepDistance", &CombatCheckDistanceStepExecution::stepDistance)
        .Event("checkSuccessEventExecution", &CombatCheckDistanceStepExecution::checkSuccessEventExecution)
        .Event("checkFailEventExecution", &CombatCheckDistanceStepExecution::checkFailEventExecution);
    // This is the one class here registered as a condition. The list {0, 1} gives the numbers for
    // _comparisonType, so a new comparison has to be added to it as well. The two squared
    // distances are bound as plain values beside _distanceParameter, and nothing here derives one
    // from the other.
    Fields<CombatConditionDistanceToTarget>(registry, "CombatConditionDistanceToTarget")
        .BaseCondition()
        .Enum("_comparisonType", &CombatConditionDistanceToTarget::_comparisonType, {0, 1})
        .Ref("_firstTransform", &CombatConditionDistanceToTarget::_firstTransform)
        .Ref("_secondTransform", &CombatConditionDistanceToTarget::_secondTransform)
        .Param("_distanceParameter", &CombatConditionDistanceToTarget::_distanceParameter)
        .Value("sqrDistanceToTarget", &CombatConditionDistanceToTarget::sqrDistanceToTarget)
        .Value("sqrCheckDistance", &CombatConditionDistanceToTarget::sqrCheckDistance);
    // The predictionMultiplier key also appears on the projectile target getter and the instance
    // getter. Each is a separate member of its own class, so a change to one leaves the others
    // alone.
    Fields<CombatDamageableTransformPointGetter>(registry, "CombatDamageableTransformPointGetter")
        .Component()
        .Ref("_damageableGetter", &CombatDamageableTransformPointGetter::_damageableGetter)
        .Value("predictionMultiplier", &CombatDamageableTransformPointGetter::predictionMultiplier)
        .Value("useSafeMode", &CombatDamageableTransformPointGetter::useSafeMode);
    Fields<CombatEntityTransformPointGetter>(registry, "CombatEntityTransformPointGetter")
        .Component()
        .Ref("entityGetter", &CombatEntityTransformPointGetter::entityGetter);
    Fields<CombatHittedDamageableTransformGetter>(registry, "CombatHittedDamageableTransformGetter")
        .Component()
        .Ref("OnBulletHitExecution", &CombatHittedDamageableTransformGetter::OnBulletHitExecution);
    // Here point is a reference to another object, whereas CombatTransformPointInWorldGetter uses
    // the same key for a plain value. A template block cannot be moved between the two classes
    // unchanged.
    Fields<CombatModifierTransformPointOffsetGetter>(registry, "CombatModifierTransformPointOffsetGetter")
        .Component()
        .Ref("point", &CombatModifierTransformPointOffsetGetter::point)
        .Ref("secondPoint", &CombatModifierTransformPointOffsetGetter::secondPoint)
        .Value("offset", &CombatModifierTransformPointOffsetGetter::offset);
    // It has a name and a kind but no fields, so a template can include it without there being
    // anything to fill in from this list.
    Fields<CombatPositionContainer>(registry, "CombatPositionContainer").Component();
    Fields<CombatProjectileTargetTransformPointGetter>(registry, "CombatProjectileTargetTransformPointGetter")
        .Component()
        .Ref("projectile", &CombatProjectileTargetTransformPointGetter::projectile)
        .Value("predictionMultiplier", &CombatProjectileTargetTransformPointGetter::predictionMultiplier)
        .Value("getPositionByTargetTransform",
               &CombatProjectileTargetTransformPointGetter::getPositionByTargetTransform);
    // Refs binds a list of references under one key, where Ref binds a single one.
    Fields<CombatQueueTransformPointGetter>(registry, "CombatQueueTransformPointGetter")
        .Component()
        .Refs("listPoints", &CombatQueueTransformPointGetter::listPoints);
    // The target can be given in three forms: a direct entity, a getter for one, or an id value.
    // The registration sets no priority between them, so the class itself decides what happens
    // when several are filled.
    Fields<CombatRemoteTransformPointGetter>(registry, "CombatRemoteTransformPointGetter")
        .Component()
        .Ref("targetEntity", &CombatRemoteTransformPointGetter::targetEntity)
        .Ref("entityGetter", &CombatRemoteTransformPointGetter::entityGetter)
        .Value("targetCombatId", &CombatRemoteTransformPointGetter::targetCombatId);
    Fields<CombatTransformPointBySaverGetter>(registry, "CombatTransformPointBySaverGetter")
        .Component()
        .Ref("combatTransformPointSaverExecution",
             &CombatTransformPointBySaverGetter::combatTransformPointSaverExecution);
    Fields<CombatTransformPointInWorldGetter>(registry, "CombatTransformPointInWorldGetter")
        .Component()
        .Value("point", &CombatTransformPointInWorldGetter::point);
    // One key has a leading underscore and the other does not, because each key repeats its
    // member's name letter for letter.
    Fields<CombatTransformPointInstanceGetter>(registry, "CombatTransformPointInstanceGetter")
        .Component()
        .Ref("transformPoint", &CombatTransformPointInstanceGetter::transformPoint)
        .Ref("_damageableGetter", &CombatTransformPointInstanceGetter::_damageableGetter)
        .Value("predictionMultiplier", &CombatTransformPointInstanceGetter::predictionMultiplier);
    // The offset and its multiplier are bound separately, so a template can scale an offset
    // without rewriting it. The reference for the space is called spaceTransformPoint here but
    // spacePoint on the random variant below, so the keys are not interchangeable.
    Fields<CombatTransformPointOffsetGetter>(registry, "CombatTransformPointOffsetGetter")
        .Component()
        .Ref("basePoint", &CombatTransformPointOffsetGetter::basePoint)
        .Ref("spaceTransformPoint", &CombatTransformPointOffsetGetter::spaceTransformPoint)
        .Value("offset", &CombatTransformPointOffsetGetter::offset)
        .Value("offsetMultiplier", &CombatTransformPointOffsetGetter::offsetMultiplier);
    Fields<CombatTransformPointOnGroundGetter>(registry, "CombatTransformPointOnGroundGetter")
        .Component()
        .Ref("startPointGetter", &CombatTransformPointOnGroundGetter::startPointGetter)
        .Value("findPointOnNavMesh", &CombatTransformPointOnGroundGetter::findPointOnNavMesh);
    Fields<CombatTransformPointPlayerWeapon>(registry, "CombatTransformPointPlayerWeapon")
        .Component()
        .Ref("damagablePlayerGetter", &CombatTransformPointPlayerWeapon::damagablePlayerGetter);
    // The offset is given as two ends, fromOffset and toOffset, in place of the single offset of
    // CombatTransformPointOffsetGetter. Both ends are needed to describe the range.
    Fields<CombatTransformPointRandomOffsetGetter>(registry, "CombatTransformPointRandomOffsetGetter")
        .Component()
        .Ref("basePoint", &CombatTransformPointRandomOffsetGetter::basePoint)
        .Ref("spacePoint", &CombatTransformPointRandomOffsetGetter::spacePoint)
        .Value("fromOffset", &CombatTransformPointRandomOffsetGetter::fromOffset)
        .Value("toOffset", &CombatTransformPointRandomOffsetGetter::toOffset)
        .Value("offsetMultiplier", &CombatTransformPointRandomOffsetGetter::offsetMultiplier);
    // This is registered as an execution, while CombatTransformPointBySaverGetter, which refers to
    // a saver through combatTransformPointSaverExecution, is a component. The getter's key must
    // keep that full name.
    Fields<CombatTransformPointSaverExecution>(registry, "CombatTransformPointSaverExecution")
        .Execution()
        .Ref("pointToSave", &CombatTransformPointSaverExecution::pointToSave)
        .Ref("combatDamageableGetter", &CombatTransformPointSaverExecution::combatDamageableGetter);
    // These keys have no underscore, unlike _firstTransform and _secondTransform on
    // CombatConditionDistanceToTarget, although both classes take a pair of transforms.
    Fields<CombatTransformPointsDistanceCalculation>(registry, "CombatTransformPointsDistanceCalculation")
        .Component()
        .Ref("firstTransform", &CombatTransformPointsDistanceCalculation::firstTransform)
        .Ref("secondTransform", &CombatTransformPointsDistanceCalculation::secondTransform)
        .Param("maxDistance", &CombatTransformPointsDistanceCalculation::maxDistance);
    Fields<CombatWeaponMediatorTargetTransformPointGetter>(registry,
                                                           "CombatWeaponMediatorTargetTransformPointGetter")
        .Component()
        .Ref("weapon", &CombatWeaponMediatorTargetTransformPointGetter::weapon)
        .Value("compensateShootPointPosition",
               &CombatWeaponMediatorTargetTransformPointGetter::compensateShootPointPosition);
    // The active time has two keys, activeTime as a plain value and activeTimeParameter as a
    // parameter. They fill different members, so setting one does not overwrite the other.
    Fields<CombatAddMarkToDamagable>(registry, "CombatAddMarkToDamagable")
        .Execution()
        .Ref("targetDamagable", &CombatAddMarkToDamagable::targetDamagable)
        .Value("markType", &CombatAddMarkToDamagable::markType)
        .Value("activeTime", &CombatAddMarkToDamagable::activeTime)
        .Param("activeTimeParameter", &CombatAddMarkToDamagable::activeTimeParameter);
    // Each element of eventsExecution becomes one record. The first function builds an empty
    // CombatEventExecution labelled with the field's name, and the second passes the whole element
    // to Event, so an element is itself an event description with no wrapper key around it. A list
    // of three elements therefore yields three events in the list, while notFoundEvent stays a
    // separate single event.
    Fields<CombatCheckMarksByListEventsExcecution>(registry, "CombatCheckMarksByListEventsExcecution")
        .Execution()
        .Value("markType", &CombatCheckMarksByListEventsExcecution::markType)
        .Value("checkOnlyMyMarks", &CombatCheckMarksByListEventsExcecution::checkOnlyMyMarks)
        .Ref("marksOwnerGetter", &CombatCheckMarksByListEventsExcecution::marksOwnerGetter)
        .Records(
            "eventsExecution", &CombatCheckMarksByListEventsExcecution::eventsExecution,
            [] { return CombatEventExecution("eventsExecution"); },
            [](auto& r, const Engine::Json& j) { r.Event(j); })
        .Event("notFoundEvent", &CombatCheckMarksByListEventsExcecution::notFoundEvent);
    // In contrast to the list variant above, this has one countReaction number and exactly two
    // events, one for success and one for failure. The keys markType, checkOnlyMyMarks and
    // marksOwnerGetter are spelled the same in both classes.
    Fields<CombatCheckMarksExcecution>(registry, "CombatCheckMarksExcecution")
        .Execution()
        .Value("markType", &CombatCheckMarksExcecution::markType)
        .Value("countReaction", &CombatCheckMarksExcecution::countReaction)
        .Value("checkOnlyMyMarks", &CombatCheckMarksExcecution::checkOnlyMyMarks)
        .Ref("marksOwnerGetter", &CombatCheckMarksExcecution::marksOwnerGetter)
        .Event("successConditionEventExcecution",
               &CombatCheckMarksExcecution::successConditionEventExcecution)
        .Event("failConditionEventExcecution", &CombatCheckMarksExcecution::failConditionEventExcecution);
    // The three flags are independent, so a template can clear marks, for example, while leaving
    // dots and buffs in place.
    Fields<CombatClearEffectsExecution>(registry, "CombatClearEffectsExecution")
        .Execution()
        .Value("needClearDots", &CombatClearEffectsExecution::needClearDots)
        .Value("needClearMarks", &CombatClearEffectsExecution::needClearMarks)
        .Value("needClearBuffs", &CombatClearEffectsExecution::needClearBuffs)
        .Ref("_damageableGetter", &CombatClearEffectsExecution::_damageableGetter);
    // The clamper is a structured field with its own binding call, so it cannot be registered with
    // Value like the mark type beside it.
    Fields<CombatCountMarksGetter>(registry, "CombatCountMarksGetter")
        .Component()
        .Value("markType", &CombatCountMarksGetter::markType)
        .Clamper("_clamper", &CombatCountMarksGetter::_clamper)
        .Ref("_damageable", &CombatCountMarksGetter::_damageable);
    Fields<CombatEffectExecution>(registry, "CombatEffectExecution")
        .Execution()
        .Ref("_damageableGetter", &CombatEffectExecution::_damageableGetter);
    // This getter and CombatEffectMarkTransformPointGetter both reach a mark handler through the
    // key _combatEffectMarkHandler. Changing that key means changing both registrations and the
    // templates that use either.
    Fields<CombatEffectMarkDamagableGetter>(registry, "CombatEffectMarkDamagableGetter")
        .Component()
        .Ref("_combatEffectMarkHandler", &CombatEffectMarkDamagableGetter::_combatEffectMarkHandler);
    // Four events are bound separately, so the first mark added, an update and the last mark
    // removed can each have their own reaction. Only the flag is a plain value.
    Fields<CombatEffectMarkHandler>(registry, "CombatEffectMarkHandler")
        .Component()
        .Event("onFirstAddedEventExecution", &CombatEffectMarkHandler::onFirstAddedEventExecution)
        .Event("onUpdateMarkEventExecution", &CombatEffectMarkHandler::onUpdateMarkEventExecution)
        .Event("onLastRemovedEventExecution", &CombatEffectMarkHandler::onLastRemovedEventExecution)
        .Event("combatEventExecution", &CombatEffectMarkHandler::combatEventExecution)
        .Value("reactForOnlyMarkOwner", &CombatEffectMarkHandler::reactForOnlyMarkOwner);
    Fields<CombatEffectMarkTransformPointGetter>(registry, "CombatEffectMarkTransformPointGetter")
        .Component()
        .Ref("_combatEffectMarkHandler", &CombatEffectMarkTransformPointGetter::_combatEffectMarkHandler);
    // Neither this chain nor the next one states a kind; they go straight from the name to the
    // fields. Do not add Component or Execution by analogy without checking what the class derives
    // from.
    Fields<CombatEffectMarksController>(registry, "CombatEffectMarksController")
        .Ref("view", &CombatEffectMarksController::view);
    // Each element of effectMarkEvents fills one EffectMarkEvents record, which starts
    // value-initialised so that a field missing from the template has a defined starting state.
    Fields<CombatEffectMarksExcecutionController>(registry, "CombatEffectMarksExcecutionController")
        .Records(
            "effectMarkEvents", &CombatEffectMarksExcecutionController::effectMarkEvents,
            [] { return EffectMarkEvents{}; },
            [](auto& r, const Engine::Json& j) {
                // Plain record fields are copied by hand here, so a new one needs its own line. A
                // missing markType gives an empty string.
                r.Record().markType = j.value("markType", std::string());
                // The handler goes through Ref because it points to another object and cannot be
                // read as a plain value. The contains check must stay ahead of at, which expects
                // the key to exist; without a handler the record keeps its initial one.
                if (j.contains("handler")) r.Ref(j.at("handler"), &EffectMarkEvents::handler);
            });
    Fields<CombatRemoveMarkExecution>(registry, "CombatRemoveMarkExecution")
        .Execution()
        .Ref("targetDamagable", &CombatRemoveMarkExecution::targetDamagable)
        .Value("deleteAllPlayers", &CombatRemoveMarkExecution::deleteAllPlayers)
        .Value("markType", &CombatRemoveMarkExecution::markType);
}

}  // namespace Bootstrap
