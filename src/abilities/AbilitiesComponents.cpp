/*
 * Passes one registry to the Register function of nine ability types, so that a caller needs a
 * single call for the group.
 */
#include "abilities/AbilitiesComponents.h"

#include "abilities/AmmoSlotsChangerAbilityComponent.h"
#include "abilities/BuffsManagerCalls.h"
#include "abilities/ChangeCharacterAvatarAbilityComponent.h"
#include "abilities/FlameSwordsAbilityComponent.h"
#include "abilities/GadgetChargesCountUI.h"
#include "abilities/IgnoreObstaclesOnTargetSearchAbilityComponent.h"
#include "abilities/InGameActivateAbilityButton.h"
#include "abilities/OneAbillityBRInGameAbilitiesUI.h"
#include "abilities/PlayerAbilitiesController.h"

namespace Quillory::Abilities {

// Nothing is kept between calls. AbilitiesModule::RegisterTypes makes the same nine calls in the
// same relative order, so a registry given to both receives them twice.
void AbilitiesComponents::Register(Engine::ComponentRegistry& registry) {
    BuffsManagerCalls::Register(registry);
    AmmoSlotsChangerAbilityComponent::Register(registry);
    ChangeCharacterAvatarAbilityComponent::Register(registry);
    FlameSwordsAbilityComponent::Register(registry);
    IgnoreObstaclesOnTargetSearchAbilityComponent::Register(registry);
    PlayerAbilitiesController::Register(registry);
    InGameActivateAbilityButton::Register(registry);
    // The qualifier is needed because this type is in a nested namespace, unlike its neighbours
    // here.
    AbilitySystem::UI::OneAbillityBRInGameAbilitiesUI::Register(registry);
    GadgetChargesCountUI::Register(registry);
}

}  // namespace Quillory::Abilities
