/*
 * Keeps a shield's remaining strength between activation and deactivation and lets it absorb hits.
 * A hit that uses it up ends the ability, which in turn calls Deactivate here.
 */
#include "abilities/ShieldAbilityComponent.h"

#include <cmath>

#include "abilities/AbilityVisibility.h"
#include "abilities/PlayerAbilitiesController.h"
#include "abilities/PlayerAbility.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/particles/ParticleSystem.h"

namespace Quillory::Abilities {

void ShieldAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ShieldAbilityComponent>("ShieldAbilityComponent")
        .Field("shieldStrength", &ShieldAbilityComponent::shieldStrength)
        .Reference("shieldParticle", &ShieldAbilityComponent::shieldParticle);
}

void ShieldAbilityComponent::Activate() {
    PlayerAbility* a = Ability();
    AbilityVisibility::Play(shieldParticle.Get(), a ? a->owner.Get() : nullptr);
    Current = Strength;
}

void ShieldAbilityComponent::Deactivate() {
    AbilityVisibility::Stop(shieldParticle.Get());
    Current = 0;
}

// With 30 left, a hit of 10 leaves 20 and no damage. A hit of 30 is still handled whole, but ends
// the ability. A hit of 50 brings Current to -20, so 20 damage is passed on and handled becomes
// false.
void ShieldAbilityComponent::TryHandle(int32_t /*damageKind*/, bool& handled, float& damage) {
    handled = true;
    Current -= damage;
    if (Current > 0) {
        damage = 0;
        return;
    }
    if (Current == 0) {
        damage = 0;
    } else {
        handled = false;
        damage = std::fabs(Current);
    }
    // Used up: the ability ends (its deactivation empties the shield).
    if (PlayerAbility* a = Ability()) {
        if (PlayerAbilitiesController* c = a->controller.Get()) {
            c->DeactivateAbility(a->AbilityName());
        } else {
            a->Deactivate();
        }
    }
}

}  // namespace Quillory::Abilities
