#pragma once
#include "combat/CombatExecution.h"
#include "combat/damage/CombatDamageableListGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Fires an event for every damageable of a list, then the end event.
class CombatDamageableListExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    CombatDamageableListExecution() { synchRule = DefaultNetworkRule(); }
    Engine::Ref<CombatDamageableListGetter> damageableListGetter;
    CombatEventExecution eachEventExecution{"eachEventExecution"};
    CombatEventExecution endCycleExecution{"endCycleExecution"};

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }

protected:
    void OnExecute() override;
    // A reset from inside the cycle ends it after the current item.
    void OnReset() override { stop = true; }

private:
    bool stop = false;
};

}  // namespace CombatConstructionSystem
