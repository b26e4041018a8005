/*
 * Declares an execution that heals a player by an amount taken from a combat parameter.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Heals the getter's player, else this client's own player; other damageables never.
class CombatHealingExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // A virtual call in a constructor reaches this class's own override, so a derived class with
    // another DefaultNetworkRule has to set synchRule again itself.
    CombatHealingExecution() { synchRule = DefaultNetworkRule(); }
    CombatParameter healing{"Healing", 100};
    Engine::Ref<CombatDamageableGetter> damageableGetter;

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }
    void Bind(CombatUnit* unit, CombatEntity* entity) override;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
