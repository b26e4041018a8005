#pragma once
#include "combat/CombatEntityGetter.h"
#include "core/pools/PoolItemDealer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A pooled entity in the teammate or the enemy look; it goes back to its pool when it deactivates.
class CombatEntityVisualContainerPoolGetter : public CombatEntityGetter {
public:
    Core::PoolItemDealer mainPoolItem;
    Core::PoolItemDealer noMainPoolItem;
    CombatEntity* GetEntity() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Core::PoolItemDealer& PoolForSide();
};

}  // namespace CombatConstructionSystem
