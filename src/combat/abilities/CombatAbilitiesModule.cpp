/*
 * Registers the template rows of the ability bridges together with the row of PlayerAbility
 * itself. RegisterTypes calls the Register of each bridge, then describes the ability's fields in
 * one chain whose last entry hands its JSON to ReadAbilityAnimations. That reader builds the clips
 * and throws on bad data instead of guessing. The definitions at the end supply the rows of three
 * bridges whose Register is called from RegisterTypes.
 */
#include "combat/abilities/CombatAbilitiesModule.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "abilities/BaseAbilityComponent.h"
#include "abilities/BaseAbilityDeactEffect.h"
#include "abilities/PlayerAbility.h"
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
#include "platform/animation/AnimationClip.h"
#include "platform/particles/ParticleSystem.h"

namespace CombatConstructionSystem {

namespace {

// An ability's clips: {key 0-7 (the upper-layer clip it replaces), clip {name, length}}.
void ReadAbilityAnimations(Quillory::Abilities::PlayerAbility& a, const Engine::Json& j) {
    // Tested before the list is cleared, so a value of the wrong kind leaves the ability's present
    // clips untouched.
    if (!j.is_array()) throw std::invalid_argument("a list of animations is an array");
    // Reading replaces the old list and does not add to it. An entry that throws later leaves the
    // entries read before it in place.
    a.abilityAnimations.clear();
    for (const auto& e : j) {
        Quillory::Abilities::AbilityKeyWithAnimation k;
        // at() throws when the key is missing, so an entry cannot slip through with a default key.
        k.key = e.at("key").get<int32_t>();
        // Both ends are allowed: 0 and 7 pass, -1 and 8 throw.
        if (k.key < 0 || k.key > 7) throw std::invalid_argument("unknown ability animation key");
        const auto& clip = e.at("animationClip");
        // The name is required but the length is optional: a clip given only as a name gets a
        // length of 1. Each entry makes its own clip object, even when two share a name.
        k.animationClip =
            std::make_shared<Animation::AnimationClip>(clip.at("name").get<std::string>(), clip.value("length", 1.0f));
        // Entries keep the order of the array, and a key that appears twice is stored twice.
        a.abilityAnimations.push_back(std::move(k));
    }
}

}  // namespace

// The bridges fill in their own rows, while PlayerAbility is described here from outside, so a new
// ability field meant for templates needs a line in this chain.
void CombatAbilitiesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    CombatAbilityAnimationExecution::Register(registry);
    CombatAbilityComponentMediator::Register(registry);
    CombatBuffCompensation::Register(registry);
    CombatBuffExecution::Register(registry);
    CombatBulletHitMediatorAbilityComponent::Register(registry);
    CombatDeactivateAbilityExecution::Register(registry);
    CombatDotExecution::Register(registry);
    CombatOnShootMediatorAbilityComponent::Register(registry);
    CombatPlayerAbilityDamageDealerGetter::Register(registry);
    // The ability's components are read by the combat kit's references, which sit above the
    // abilities, so its row is joined in this module. The owner, its flags and the timing are given by the
    // abilities controller at run time.
    using Quillory::Abilities::PlayerAbility;
    // Each string is matched with template data and must keep its exact spelling, including
    // needResetOnDeativation. Value binds plain settings and Refs binds lists of references.
    // abilityAnimations needs Custom because its nested objects have to be checked and turned into
    // clips.
    Fields<PlayerAbility>(registry, "PlayerAbility")
        .Value("abilityName", &PlayerAbility::abilityName)
        .Value("isAbilityTemporary", &PlayerAbility::isAbilityTemporary)
        .Value("abilityDuration", &PlayerAbility::abilityDuration)
        .Value("deanonMeOnAbilityActivate", &PlayerAbility::deanonMeOnAbilityActivate)
        .Value("needResetOnDeativation", &PlayerAbility::needResetOnDeativation)
        .Refs("excludedExecutions", &PlayerAbility::excludedExecutions)
        .Refs("abilityDeactivationEffects", &PlayerAbility::abilityDeactivationEffects)
        .Value("lockInIdleState", &PlayerAbility::lockInIdleState)
        .Value("haveActivateAbilityAnimation", &PlayerAbility::haveActivateAbilityAnimation)
        .Value("haveDeactivateAbilityAnimation", &PlayerAbility::haveDeactivateAbilityAnimation)
        .Value("blockShootWithActiveAbility", &PlayerAbility::blockShootWithActiveAbility)
        .Refs("abilityComponents", &PlayerAbility::abilityComponents)
        .Refs("particlesOnActive", &PlayerAbility::particlesOnActive)
        .Refs("particlesOnDeactivate", &PlayerAbility::particlesOnDeactivate)
        .Custom("abilityAnimations", std::function<void(PlayerAbility&, const Engine::Json&)>(&ReadAbilityAnimations));
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Three kinds of binding meet here: player is a reference to another object, currentValue is bound
// as a parameter and nameBuff is a plain value. Moving a field to another kind changes how its
// template entry is read.
void CombatBuffCompensation::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBuffCompensation>(registry, "CombatBuffCompensation")
        .Component()
        .Ref("player", &CombatBuffCompensation::player)
        .Param("currentValue", &CombatBuffCompensation::currentValue)
        .Value("nameBuff", &CombatBuffCompensation::nameBuff);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// Its row is marked with Execution() where the two neighbouring bridges use Component(); keep the
// marker in step with what the class derives from.
void CombatDeactivateAbilityExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDeactivateAbilityExecution>(registry, "CombatDeactivateAbilityExecution")
        .Execution()
        .Ref("_ability", &CombatDeactivateAbilityExecution::_ability);
}

}  // namespace CombatConstructionSystem

namespace CombatConstructionSystem {

// The key and the member happen to share a name, but only the string is seen by templates.
void CombatPlayerAbilityDamageDealerGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPlayerAbilityDamageDealerGetter>(registry, "CombatPlayerAbilityDamageDealerGetter")
        .Component()
        .Ref("playerAbility", &CombatPlayerAbilityDamageDealerGetter::playerAbility);
}

}  // namespace CombatConstructionSystem
