/*
 * Scales the owner's transform by a configured factor and back again, always starting from the
 * local scale it finds at that moment, since no earlier scale is stored.
 */
#include "abilities/ChangeCharacterAvatarAbilityComponent.h"

#include "abilities/PlayerAbilitiesController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Abilities {

void ChangeCharacterAvatarAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChangeCharacterAvatarAbilityComponent>("ChangeCharacterAvatarAbilityComponent")
        .Field("scale", &ChangeCharacterAvatarAbilityComponent::scale)
        .Field("scaleOnlyVisual", &ChangeCharacterAvatarAbilityComponent::scaleOnlyVisual);
}

void ChangeCharacterAvatarAbilityComponent::SetScale(bool grow) {
    PlayerAbility* a = Ability();
    PlayerAbilitiesController* c = a ? a->controller.Get() : nullptr;
    Engine::Transform* target = c ? c->OwnerScaleTarget(scaleOnlyVisual) : nullptr;
    // A zero scale would make the shrink divide by zero.
    if (!target || scale == 0) return;
    const glm::vec3 s = target->localScale();
    // Grow and shrink must be paired: with a scale of 2, a local scale of 1 becomes 2 and then 1
    // again, while two grows in a row give 4.
    target->SetLocalScale(grow ? s * scale : s / scale);
}

}  // namespace Quillory::Abilities
