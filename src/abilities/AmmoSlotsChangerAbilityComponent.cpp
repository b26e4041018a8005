#include "abilities/AmmoSlotsChangerAbilityComponent.h"

#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void AmmoSlotsChangerAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AmmoSlotsChangerAbilityComponent>("AmmoSlotsChangerAbilityComponent")
        .Field("ammoSlotsAmountChange", &AmmoSlotsChangerAbilityComponent::ammoSlotsAmountChange);
}

void AmmoSlotsChangerAbilityComponent::Reapply(bool keepFill) {
    PlayerAbility* a = Ability();
    if (a && a->IsMine() && a->controller) a->controller->ReapplyAmmo(keepFill);
}

}  // namespace Quillory::Abilities
