#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Whether the unit's player stands outside the battle-royale zone; tells the zone either way.
class CombatCheckOutOfZoneExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    CombatCheckOutOfZoneExecution() { synchRule = DefaultNetworkRule(); }
    CombatEventExecution OnInZone{"OnInZone"};
    CombatEventExecution OnOutZone{"OnOutZone"};

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
