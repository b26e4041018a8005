#pragma once
#include "abilities/HandlerAbilityComponent.h"
#include "core/pools/PoolItemDealer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Abilities {

// While its ability is active the owner's weapon fires this bullet instead of its own.
class ReplaceBulletAbilityComponent : public HandlerAbilityComponent {
  public:
    Core::PoolItemDealer bullet;
    // An empty record counts as none: the weapon keeps its own bullet.
    Core::PoolItemDealer* GetBulletDealer() override { return bullet.IsEmpty() ? nullptr : &bullet; }
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Abilities
