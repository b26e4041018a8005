/*
 * Draws a number for a common hit and marks the hit handled when the dodge chance reaches it,
 * leaving the damage value untouched.
 */
#include "abilities/DodgeDamageAbilityComponent.h"

#include "core/tools/RandomSource.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Abilities {

void DodgeDamageAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DodgeDamageAbilityComponent>("DodgeDamageAbilityComponent")
        .Field("dodgeChanceParameter", &DodgeDamageAbilityComponent::dodgeChanceParameter);
}

void DodgeDamageAbilityComponent::TryHandle(int32_t damageKind, bool& handled, float& /*damage*/) {
    if (damageKind != 0) return;  // only common damage
    const int32_t drawn = roll ? roll() : Core::RandomSource::Shared().Range(1, 100);
    // A chance of 25 dodges on draws 1 to 25. A miss leaves handled as it was, so an earlier
    // handler's answer stands.
    if (DodgeChance >= static_cast<float>(drawn)) handled = true;
}

}  // namespace Quillory::Abilities
