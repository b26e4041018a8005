#pragma once
#include <string>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Puts a mark on a damageable, with the unit as dealer, from the dealer's own client.
class CombatAddMarkToDamagable : public CombatExecution {
public:
    CombatAddMarkToDamagable() { synchRule = DefaultNetworkRule(); }
    Engine::Ref<CombatDamageableGetter> targetDamagable;
    std::string markType;
    float activeTime = -1;
    CombatParameter activeTimeParameter{"ActiveTimeParameter", -1};

    static void Register(Engine::ComponentRegistry& registry);

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }
    void Bind(CombatUnit* unit, CombatEntity* entity) override;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
