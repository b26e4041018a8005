#pragma once
#include <functional>

namespace Quillory::Abilities {

// What a shield component tells its ability: its strength and what is left of it.
struct ShieldParams {
    std::function<float()> MaxValue;
    std::function<float()> CurrentValue;
};

// An ability component that shields its owner.
class IShieldAbilityComponent {
  public:
    virtual ~IShieldAbilityComponent() = default;
    virtual ShieldParams GetShieldParams() = 0;
};

}  // namespace Quillory::Abilities
