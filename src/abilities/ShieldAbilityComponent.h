#pragma once
#include "abilities/AbilityParameter.h"
#include "abilities/HandlerAbilityComponent.h"
#include "abilities/ShieldParams.h"

namespace Engine {
class ComponentRegistry;
}
namespace Particles {
class ParticleSystem;
}

namespace Quillory::Abilities {

// A shield of the ability's strength: full at activation, empty at deactivation, and it takes hits
// until it is used up, which ends the ability.
class ShieldAbilityComponent : public HandlerAbilityComponent, public IShieldAbilityComponent {
  public:
    AbilityParameter shieldStrength;
    float Strength = 0;
    float Current = 0;
    // Optional: shown on the owner while the shield is up.
    Engine::Ref<Particles::ParticleSystem> shieldParticle;

    void OnInit(const std::string& name) override { Strength = shieldStrength.GetValue(name); }
    void Activate() override;
    void Deactivate() override;
    ShieldParams GetShieldParams() override {
        return {[this] { return Strength; }, [this] { return Current; }};
    }
    void TryHandle(int32_t damageKind, bool& handled, float& damage) override;
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
