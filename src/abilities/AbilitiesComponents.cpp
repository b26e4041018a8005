#include "abilities/AbilitiesComponents.h"

#include "abilities/AmmoSlotsChangerAbilityComponent.h"
#include "abilities/BuffsManagerCalls.h"
#include "abilities/PlayerAbilitiesController.h"

namespace Quillory::Abilities {

void AbilitiesComponents::Register(Engine::ComponentRegistry& registry) {
    BuffsManagerCalls::Register(registry);
    AmmoSlotsChangerAbilityComponent::Register(registry);
    PlayerAbilitiesController::Register(registry);
}

}  // namespace Quillory::Abilities
