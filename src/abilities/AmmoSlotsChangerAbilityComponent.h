#pragma once
#include <cstdint>

#include "abilities/BaseAbilityComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// Adds ammunition slots while its ability is active; the owner's client re-applies its ammunition.
class AmmoSlotsChangerAbilityComponent : public BaseAbilityComponent {
  public:
    // Stands in for the slots parameter of the abilities configuration.
    float ammoSlotsAmountChange = 0;

    int32_t Amount() const { return static_cast<int32_t>(ammoSlotsAmountChange); }
    // On: a full refill at the new slot count; off: the loaded fraction is kept.
    void Activate() override { Reapply(false); }
    void Deactivate() override { Reapply(true); }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    void Reapply(bool keepFill);
};

}  // namespace Quillory::Abilities
