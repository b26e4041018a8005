#pragma once
#include "combat/CombatBaseFilter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Lets damageables through by kind (own player, player, mob, prop) and by team.
class CombatDamageableTypeFilter : public CombatBaseFilter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    bool myPlayer = false;
    bool player = false;
    bool mob = false;
    bool props = false;
    bool onlyEnemies = false;
    bool onlyMyTeam = false;
    bool _null = false;

    bool Check(IDamageable* damageable) override;
};

}  // namespace CombatConstructionSystem
