#pragma once
#include "abilities/AbilityParameter.h"
#include "abilities/BaseAbilityDeactEffect.h"

namespace Engine {
class ComponentRegistry;
}
namespace Particles {
class ParticleSystem;
}

namespace Quillory::Abilities {

// As the ability ends, damages every target within a radius of the effect, measured on the ground
// plane (on the owner's client only; the damage rules decide about the owner and teammates).
class DamageAroundAbilityDeactEffect : public BaseAbilityDeactEffect {
  public:
    AbilityParameter damageParameter;
    AbilityParameter radiusParameter;
    // Optional: played on every client as the damage goes off.
    Engine::Ref<Particles::ParticleSystem> particleDamageAround;
    float Damage = 0;
    float RadiusSqr = 0;

    void OnInit(const std::string& name) override;
    void Apply() override;
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
