#pragma once
#include <cstdint>

#include "abilities/AbilityParameter.h"
#include "abilities/BaseAbilityComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// Adds ammunition slots while its ability is active; the owner's client re-applies its ammunition.
class AmmoSlotsChangerAbilityComponent : public BaseAbilityComponent {
  public:
    AbilityParameter ammoSlotsAmountChangeParameter;

    // The parameter truncated toward zero, read when bound.
    int32_t Amount() const { return amount_; }
    void OnInit(const std::string& name) override;
    // On: a full refill at the new slot count; off: the loaded fraction is kept.
    void Activate() override { Reapply(false); }
    void Deactivate() override { Reapply(true); }

    static void Register(Engine::ComponentRegistry& registry);

  private:
    void Reapply(bool keepFill);
    int32_t amount_ = 0;
};

}  // namespace Quillory::Abilities
