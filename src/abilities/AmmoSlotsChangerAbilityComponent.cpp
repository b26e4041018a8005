#include "abilities/AmmoSlotsChangerAbilityComponent.h"

#include "abilities/PlayerAbilitiesController.h"

namespace Quillory::Abilities {

void AmmoSlotsChangerAbilityComponent::Reapply(bool keepFill) {
    PlayerAbility* a = Ability();
    if (a && a->IsMine() && a->controller) a->controller->ReapplyAmmo(keepFill);
}

}  // namespace Quillory::Abilities
