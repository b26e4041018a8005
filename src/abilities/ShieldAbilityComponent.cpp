#include "abilities/ShieldAbilityComponent.h"

#include <cmath>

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
    if (Particles::ParticleSystem* p = shieldParticle.Get()) p->Play();
    Current = Strength;
}

void ShieldAbilityComponent::Deactivate() {
    if (Particles::ParticleSystem* p = shieldParticle.Get()) p->Stop(true, Particles::ParticleSystemStopBehavior::StopEmittingAndClear);
    Current = 0;
}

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
