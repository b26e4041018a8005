/*
 * Caches the slot change when its ability is bound and, as the ability switches on or off, asks
 * the controller to apply the ammunition again.
 */
#include "abilities/AmmoSlotsChangerAbilityComponent.h"

#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void AmmoSlotsChangerAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AmmoSlotsChangerAbilityComponent>("AmmoSlotsChangerAbilityComponent")
        .Field("ammoSlotsAmountChangeParameter", &AmmoSlotsChangerAbilityComponent::ammoSlotsAmountChangeParameter);
}

void AmmoSlotsChangerAbilityComponent::OnInit(const std::string& name) {
    // The cast drops the fraction: 2.9 gives 2 and -1.5 gives -1.
    amount_ = static_cast<int32_t>(ammoSlotsAmountChangeParameter.GetValue(name));
}

void AmmoSlotsChangerAbilityComponent::Reapply(bool keepFill) {
    PlayerAbility* a = Ability();
    // The ability or its controller may be absent, and an ability that is not the local client's
    // own is left alone.
    if (a && a->IsMine() && a->controller) a->controller->ReapplyAmmo(keepFill);
}

}  // namespace Quillory::Abilities
