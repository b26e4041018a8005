#pragma once
#include <cstdint>

#include "abilities/BaseAbilityComponent.h"

namespace Core {
class PoolItemDealer;
}
namespace Quillory::Match {
class ITargetable;
}

namespace Quillory::Abilities {

// An ability component that may change how its owner's weapon shoots while the ability is active.
class HandlerAbilityComponent : public BaseAbilityComponent {
  public:
    // The bullet that replaces the weapon's; none in the base.
    virtual Core::PoolItemDealer* GetBulletDealer() { return nullptr; }
    // Sets handled when the component takes the weapon's shot at the target over.
    virtual void TryUseAbilityOnTarget(bool& handled, Match::ITargetable* /*target*/) { handled = false; }
    // The damage hook: may absorb (handled) or change a hit of that kind (0 is common damage).
    virtual void TryHandle(int32_t /*damageKind*/, bool& handled, float& /*damage*/) { handled = false; }
};

}  // namespace Quillory::Abilities
