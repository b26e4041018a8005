#pragma once
#include "combat/CombatEntityGetter.h"
#include "core/pools/PoolItemDealer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// An entity taken from a pool; it goes back to the pool when it deactivates.
class CombatEntityPoolGetter : public CombatEntityGetter {
public:
    Core::PoolItemDealer poolItem;

    static void Register(Engine::ComponentRegistry& registry);

    CombatEntity* GetEntity() override;
};

}  // namespace CombatConstructionSystem
