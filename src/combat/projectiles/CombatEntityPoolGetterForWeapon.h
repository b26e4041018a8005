#pragma once
#include "combat/CombatEntityGetter.h"
#include "core/pools/PoolItemDealer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A fresh projectile from the weapon's pool (or an active ability's) for every launch; it goes
// back to the pool it came from when it deactivates.
class CombatEntityPoolGetterForWeapon : public CombatEntityGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Core::PoolItemDealer poolItem;
    CombatEntity* GetEntity() override;
};

}  // namespace CombatConstructionSystem
