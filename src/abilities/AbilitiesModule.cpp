/*
 * Passes one registry to the Register function of each ability type listed here, from buffs,
 * bullets and damage zones to the in-match buttons and counters. It creates no components and
 * keeps no state; each type describes itself to the registry in its own Register.
 */
#include "abilities/AbilitiesModule.h"

#include "abilities/AmmoSlotsChangerAbilityComponent.h"
#include "abilities/BuffAbilityComponent.h"
#include "abilities/BuffsManagerCalls.h"
#include "abilities/BuffTargetOnHitAbilityComponent.h"
#include "abilities/ComboDamageAbillityComponent.h"
#include "abilities/DamageAroundAbilityDeactEffect.h"
#include "abilities/DamageZoneAbilityComponent.h"
#include "abilities/DamageZoneController.h"
#include "abilities/DamagingObjectNearPlayerAbilityComponent.h"
#include "abilities/DotAbillityComponent.h"
#include "abilities/DoubleShotAbilityComponent.h"
#include "abilities/DoubleShotAbilityComponentOverrideBullets.h"
#include "abilities/ChangeCharacterAvatarAbilityComponent.h"
#include "abilities/DodgeDamageAbilityComponent.h"
#include "abilities/FlameSwordsAbilityComponent.h"
#include "abilities/GadgetChargesCountUI.h"
#include "abilities/IgnoreObstaclesOnTargetSearchAbilityComponent.h"
#include "abilities/InGameActivateAbilityButton.h"
#include "abilities/NearbyEnemyShootAbilityComponent.h"
#include "abilities/BattleRoyaleInGameAbilitiesUI.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/ReplaceBulletAbilityComponent.h"
#include "abilities/RotatorAbilityComponent.h"
#include "abilities/ShieldAbilityComponent.h"

namespace Quillory::Abilities {

// A new component needs both its header above and a call here, since nothing in this function
// finds types by itself. Nine of these calls are also made by AbilitiesComponents::Register; the
// other sixteen, such as the shield, dodge and damage zone types, are made here but not there. A
// change to one of the shared nine therefore concerns both lists.
void AbilitiesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BuffsManagerCalls::Register(registry);
    AmmoSlotsChangerAbilityComponent::Register(registry);
    ChangeCharacterAvatarAbilityComponent::Register(registry);
    FlameSwordsAbilityComponent::Register(registry);
    ReplaceBulletAbilityComponent::Register(registry);
    DoubleShotAbilityComponent::Register(registry);
    // Registered separately from DoubleShotAbilityComponent: each class has its own Register, and
    // the call above does not name this one.
    DoubleShotAbilityComponentOverrideBullets::Register(registry);
    ShieldAbilityComponent::Register(registry);
    DodgeDamageAbilityComponent::Register(registry);
    BuffAbilityComponent::Register(registry);
    BuffTargetOnHitAbilityComponent::Register(registry);
    DotAbillityComponent::Register(registry);
    ComboDamageAbillityComponent::Register(registry);
    DamageAroundAbilityDeactEffect::Register(registry);
    // The controller and the ability component of the damage zone are two types, and each needs
    // its own call.
    DamageZoneController::Register(registry);
    DamageZoneAbilityComponent::Register(registry);
    NearbyEnemyShootAbilityComponent::Register(registry);
    DamagingObjectNearPlayerAbilityComponent::Register(registry);
    RotatorAbilityComponent::Register(registry);
    IgnoreObstaclesOnTargetSearchAbilityComponent::Register(registry);
    PlayerAbilitiesController::Register(registry);
    InGameActivateAbilityButton::Register(registry);
    // The battle royale UI has two types in different namespaces: this one needs the qualifier,
    // the next does not.
    AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Register(registry);
    BattleRoyaleInGameAbilitiesUI::Register(registry);
    GadgetChargesCountUI::Register(registry);
}

}  // namespace Quillory::Abilities
