/*
 * Registers ability, buff, ammo and weapon components by name, so that they can be created and
 * filled from JSON data. Each Fields call ties a type to its registered name, and the chain after
 * it ties a string key to a member and to the kind of value read into it. The keys repeat the
 * member names by hand: renaming a member leaves existing data readable, while changing a string
 * breaks the data that uses it. ReadAbilityAnimations handles the one nested list that needs its
 * own reader, and it throws on malformed input.
 */
#include "bootstrap/CombatComponents.h"

#include <string>

#include "abilities/AmmoSlotsChangerAbilityComponent.h"
#include "abilities/BuffsManagerCalls.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/PlayerAbility.h"
#include "combat/CombatBaseFilter.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatFields.h"
#include "combat/abilities/CombatAbilityAnimationExecution.h"
#include "combat/abilities/CombatAbilityComponentMediator.h"
#include "combat/abilities/CombatBuffCompensation.h"
#include "combat/abilities/CombatBuffExecution.h"
#include "combat/abilities/CombatBulletHitMediatorAbilityComponent.h"
#include "combat/abilities/CombatDeactivateAbilityExecution.h"
#include "combat/abilities/CombatDotExecution.h"
#include "combat/abilities/CombatOnShootMediatorAbilityComponent.h"
#include "combat/abilities/CombatPlayerAbilityDamageDealerGetter.h"
#include "match/combat/weapons/CombatAmmoCountGetter.h"
#include "match/combat/weapons/CombatAmmoEmptyChecker.h"
#include "match/combat/weapons/CombatConditionAmmoPlayer.h"
#include "match/combat/weapons/CombatConditionUnitIsShooting.h"
#include "match/combat/weapons/CombatLastShootedDamagableTargetGetter.h"
#include "match/combat/weapons/CombatLastShootedTargetableGetter.h"
#include "match/combat/weapons/CombatLegacyWeaponMediator.h"
#include "match/combat/weapons/CombatPlayerSetFullAmmo.h"
#include "match/combat/weapons/CombatRecoverAmmoExecution.h"
#include "match/combat/weapons/CombatShootingHandlerExecution.h"
#include "match/combat/weapons/CombatUseAmmoExecution.h"
#include "match/combat/weapons/CombatWeapon.h"
#include "match/combat/weapons/CombatWeaponMediatorTargetGetter.h"
#include "matchbase/IDamageDealer.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"

namespace Bootstrap {

using namespace CombatConstructionSystem;

namespace {

// An ability's clips: {key 0-7 (the upper-layer clip it replaces), clip {name, length}}.
void ReadAbilityAnimations(Quillory::Abilities::PlayerAbility& a, const Engine::Json& j) {
    // Data of the wrong shape stops the reading with an exception instead of leaving the ability
    // silently without animations.
    if (!j.is_array()) throw std::invalid_argument("a list of animations is an array");
    // The list is rebuilt, not extended, so reading an ability again does not double its entries.
    // It is cleared before the entries are checked, so after an exception it holds only those read
    // before the bad one.
    a.abilityAnimations.clear();
    for (const auto& e : j) {
        Quillory::Abilities::AbilityKeyWithAnimation k;
        k.key = e.at("key").get<int32_t>();
        // Both ends are allowed: 0 and 7 pass, while -1 and 8 throw.
        if (k.key < 0 || k.key > 7) throw std::invalid_argument("unknown ability animation key");
        const auto& clip = e.at("animationClip");
        // The name is required and the length is optional. An entry with key 2 and a clip that has
        // only the name "Cast" becomes a clip called Cast with length 1.0. Every entry creates its
        // own clip object, even when two entries share a name.
        k.animationClip =
            std::make_shared<Animation::AnimationClip>(clip.at("name").get<std::string>(), clip.value("length", 1.0f));
        a.abilityAnimations.push_back(std::move(k));
    }
}

}  // namespace

// A type in this function takes at most one of Execution(), Component() and BaseCondition(), which
// sets the family it is registered under. Types without such a call, like the mediators and
// PlayerAbility, register only the keys listed for them.
void RegisterCombatAbilityComponents(Engine::ComponentRegistry& registry) {
    // No keys follow because nothing on this type is set through data here. The entry is still
    // needed for the name to be known to the registry.
    Fields<Quillory::Abilities::BuffsManagerCalls>(registry, "BuffsManagerCalls");
    Fields<CombatAbilityAnimationExecution>(registry, "CombatAbilityAnimationExecution")
        .Execution()
        .Ref("abilityAnimator", &CombatAbilityAnimationExecution::abilityAnimator)
        .Value("abilitySpeed", &CombatAbilityAnimationExecution::abilitySpeed);
    // Activation and deactivation are separate events, so data can attach different executions to
    // each. The single delay is named for activation only, and no matching key exists for
    // deactivation.
    Fields<CombatAbilityComponentMediator>(registry, "CombatAbilityComponentMediator")
        .Value("activationDelay", &CombatAbilityComponentMediator::activationDelay)
        .Event("activateAbilityExecution", &CombatAbilityComponentMediator::activateAbilityExecution)
        .Event("deactivateAbilityExecution", &CombatAbilityComponentMediator::deactivateAbilityExecution);
    // Registered as a component and not as an execution, unlike CombatBuffExecution below.
    // currentValue is a parameter, while nameBuff is a plain value.
    Fields<CombatBuffCompensation>(registry, "CombatBuffCompensation")
        .Component()
        .Ref("player", &CombatBuffCompensation::player)
        .Param("currentValue", &CombatBuffCompensation::currentValue)
        .Value("nameBuff", &CombatBuffCompensation::nameBuff);
    // The list gives the accepted buff types, 0 to 14 without gaps, so a new type has to be added
    // here as well before data can use it. multiplier and actionTime are parameters, whereas the
    // flags, the tag and markType are plain values; markType has no list of accepted numbers
    // beside it.
    Fields<CombatBuffExecution>(registry, "CombatBuffExecution")
        .Execution()
        .Ref("damageableGetter", &CombatBuffExecution::damageableGetter)
        .Enum("buffType", &CombatBuffExecution::buffType, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        .Param("multiplier", &CombatBuffExecution::multiplier)
        .Value("allowStackingSelf", &CombatBuffExecution::allowStackingSelf)
        .Value("isTemporary", &CombatBuffExecution::isTemporary)
        .Param("actionTime", &CombatBuffExecution::actionTime)
        .Value("buffTag", &CombatBuffExecution::buffTag)
        .Value("checkNeedAddMark", &CombatBuffExecution::checkNeedAddMark)
        .Value("checkTime", &CombatBuffExecution::checkTime)
        .Value("markType", &CombatBuffExecution::markType);
    // The event key is "Execute" with a capital letter, as it is for
    // CombatOnShootMediatorAbilityComponent, while the other event keys here start in lower case.
    Fields<CombatBulletHitMediatorAbilityComponent>(registry, "CombatBulletHitMediatorAbilityComponent")
        .Ref("executeOnDamageableFilter", &CombatBulletHitMediatorAbilityComponent::executeOnDamageableFilter)
        .Event("Execute", &CombatBulletHitMediatorAbilityComponent::Execute);
    // The leading underscore belongs to the key, here and in the other keys that have one; data
    // that leaves it out does not name this field.
    Fields<CombatDeactivateAbilityExecution>(registry, "CombatDeactivateAbilityExecution")
        .Execution()
        .Ref("_ability", &CombatDeactivateAbilityExecution::_ability);
    // Only the dot types 0, 1 and 2 are listed. The damage and the three timings are parameters,
    // and the two particle effects are plain values and not references, unlike the particles of
    // CombatWeapon.
    Fields<CombatDotExecution>(registry, "CombatDotExecution")
        .Execution()
        .Ref("_damageableGetter", &CombatDotExecution::_damageableGetter)
        .Enum("dotType", &CombatDotExecution::dotType, {0, 1, 2})
        .Param("damage", &CombatDotExecution::damage)
        .Param("activeTime", &CombatDotExecution::activeTime)
        .Param("startDelay", &CombatDotExecution::startDelay)
        .Param("dotsDelay", &CombatDotExecution::dotsDelay)
        .Value("particleEffect", &CombatDotExecution::particleEffect)
        .Value("particleEffectEnemy", &CombatDotExecution::particleEffectEnemy)
        .Value("markType", &CombatDotExecution::markType);
    Fields<CombatOnShootMediatorAbilityComponent>(registry, "CombatOnShootMediatorAbilityComponent")
        .Value("useOnlyOwner", &CombatOnShootMediatorAbilityComponent::useOnlyOwner)
        .Event("Execute", &CombatOnShootMediatorAbilityComponent::Execute);
    Fields<CombatPlayerAbilityDamageDealerGetter>(registry, "CombatPlayerAbilityDamageDealerGetter")
        .Component()
        .Ref("playerAbility", &CombatPlayerAbilityDamageDealerGetter::playerAbility);
    // The owner, its flags and the timing are given by the abilities controller at run time.
    using Quillory::Abilities::PlayerAbility;
    // abilityComponents is read with Refs because it holds several references, where Ref fills
    // one. The animations go through Custom, since each entry is an object with a nested clip.
    // Wrapping the reader in std::function spells out the signature that Custom is given.
    Fields<PlayerAbility>(registry, "PlayerAbility")
        .Value("abilityName", &PlayerAbility::abilityName)
        .Value("isAbilityTemporary", &PlayerAbility::isAbilityTemporary)
        .Value("abilityDuration", &PlayerAbility::abilityDuration)
        .Value("lockInIdleState", &PlayerAbility::lockInIdleState)
        .Value("haveActivateAbilityAnimation", &PlayerAbility::haveActivateAbilityAnimation)
        .Value("haveDeactivateAbilityAnimation", &PlayerAbility::haveDeactivateAbilityAnimation)
        .Value("blockShootWithActiveAbility", &PlayerAbility::blockShootWithActiveAbility)
        .Refs("abilityComponents", &PlayerAbility::abilityComponents)
        .Custom("abilityAnimations", std::function<void(PlayerAbility&, const Engine::Json&)>(&ReadAbilityAnimations));
    Fields<Quillory::Abilities::AmmoSlotsChangerAbilityComponent>(registry, "AmmoSlotsChangerAbilityComponent")
        .Value("ammoSlotsAmountChange", &Quillory::Abilities::AmmoSlotsChangerAbilityComponent::ammoSlotsAmountChange);
    // As with BuffsManagerCalls, only the name is registered, and no field can be set through this
    // entry.
    Fields<Quillory::Abilities::PlayerAbilitiesController>(registry, "PlayerAbilitiesController");
    Fields<CombatAmmoCountGetter>(registry, "CombatAmmoCountGetter")
        .Component()
        .Ref("_damageableGetter", &CombatAmmoCountGetter::_damageableGetter);
    // The two events cover both outcomes of the check, empty and not empty, so data can react to
    // either without a second checker.
    Fields<CombatAmmoEmptyChecker>(registry, "CombatAmmoEmptyChecker")
        .Execution()
        .Value("checkByHaveAmmoForShoot", &CombatAmmoEmptyChecker::checkByHaveAmmoForShoot)
        .Ref("playerDamagableGetter", &CombatAmmoEmptyChecker::playerDamagableGetter)
        .Event("onDetectedEmptyAmmoExecution", &CombatAmmoEmptyChecker::onDetectedEmptyAmmoExecution)
        .Event("onDetectedHasAmmoExecution", &CombatAmmoEmptyChecker::onDetectedHasAmmoExecution);
    // Despite its name this is registered as an execution, while CombatConditionUnitIsShooting
    // below uses BaseCondition(). Its conditions are a list with a reader kind of its own.
    Fields<CombatConditionAmmoPlayer>(registry, "CombatConditionAmmoPlayer")
        .Execution()
        .Ref("playerDamagable", &CombatConditionAmmoPlayer::playerDamagable)
        .Value("onlyEquals", &CombatConditionAmmoPlayer::onlyEquals)
        .Conditions("conditions", &CombatConditionAmmoPlayer::conditions);
    Fields<CombatConditionUnitIsShooting>(registry, "CombatConditionUnitIsShooting").BaseCondition();
    // This getter and the next take the same key for their mediator. The key is that component's
    // registered name with a lower-case first letter, so the two strings are easy to mix up in
    // data.
    Fields<CombatLastShootedDamagableTargetGetter>(registry, "CombatLastShootedDamagableTargetGetter")
        .Component()
        .Ref("combatOnShootMediatorAbilityComponent",
             &CombatLastShootedDamagableTargetGetter::combatOnShootMediatorAbilityComponent);
    Fields<CombatLastShootedTargetableGetter>(registry, "CombatLastShootedTargetableGetter")
        .Component()
        .Ref("combatOnShootMediatorAbilityComponent",
             &CombatLastShootedTargetableGetter::combatOnShootMediatorAbilityComponent);
    Fields<CombatPlayerSetFullAmmo>(registry, "CombatPlayerSetFullAmmo")
        .Execution()
        .Ref("playerDamagableGetter", &CombatPlayerSetFullAmmo::playerDamagableGetter);
    Fields<CombatRecoverAmmoExecution>(registry, "CombatRecoverAmmoExecution")
        .Execution()
        .Ref("damageableGetter", &CombatRecoverAmmoExecution::damageableGetter)
        .Param("ammoCount", &CombatRecoverAmmoExecution::ammoCount);
    // shootingParameter is a parameter and callEveryFrame a plain flag. Starting and stopping have
    // an event each.
    Fields<CombatShootingHandlerExecution>(registry, "CombatShootingHandlerExecution")
        .Execution()
        .Param("shootingParameter", &CombatShootingHandlerExecution::shootingParameter)
        .Event("onChangedToShooting", &CombatShootingHandlerExecution::onChangedToShooting)
        .Event("onChangedToStop", &CombatShootingHandlerExecution::onChangedToStop)
        .Value("callEveryFrame", &CombatShootingHandlerExecution::callEveryFrame);
    // ammoCount is a plain value here but a parameter in CombatRecoverAmmoExecution, so the same
    // key is read differently in the two types. The parameter of this type has its own key,
    // _ammoUseParameter, next to the useParameter flag.
    Fields<CombatUseAmmoExecution>(registry, "CombatUseAmmoExecution")
        .Execution()
        .Ref("damageableGetter", &CombatUseAmmoExecution::damageableGetter)
        .Value("ammoCount", &CombatUseAmmoExecution::ammoCount)
        .Value("useParameter", &CombatUseAmmoExecution::useParameter)
        .Param("_ammoUseParameter", &CombatUseAmmoExecution::_ammoUseParameter);
    // The points and particles are single references, while shootExecutions takes a list, so one
    // weapon can have several executions.
    Fields<CombatWeapon>(registry, "CombatWeapon")
        .Component()
        .Ref("shootPoint", &CombatWeapon::shootPoint)
        .Ref("aimPoint", &CombatWeapon::aimPoint)
        .Ref("preShootParticle", &CombatWeapon::preShootParticle)
        .Ref("shootParticle", &CombatWeapon::shootParticle)
        .Refs("shootExecutions", &CombatWeapon::shootExecutions)
        .Value("ignoreObstaclesOnRaycasts", &CombatWeapon::ignoreObstaclesOnRaycasts)
        .Value("ignoreSynchLocalCorrection", &CombatWeapon::ignoreSynchLocalCorrection);
    Fields<CombatWeaponMediatorTargetGetter>(registry, "CombatWeaponMediatorTargetGetter")
        .Component()
        .Ref("weaponMediator", &CombatWeaponMediatorTargetGetter::weaponMediator);
}

}  // namespace Bootstrap
