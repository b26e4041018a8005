#pragma once
#include <functional>

#include "abilities/AbilityParameter.h"
#include "abilities/HandlerAbilityComponent.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// Dodges a common hit by chance (percent) while its ability is active.
class DodgeDamageAbilityComponent : public HandlerAbilityComponent {
  public:
    AbilityParameter dodgeChanceParameter;
    float DodgeChance = 0;
    // Draws an integer from 1 to 99; the shared random source unless a test sets it.
    std::function<int32_t()> roll;

    void OnInit(const std::string& name) override { DodgeChance = dodgeChanceParameter.GetValue(name); }
    void TryHandle(int32_t damageKind, bool& handled, float& damage) override;
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
