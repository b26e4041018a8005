/*
 * Declares three independent clear switches and an optional target getter, and sets a synchronised
 * network rule by default.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Wipes a player's damage over time, marks and buffs.
class CombatClearEffectsExecution : public CombatExecution {
public:
    // A virtual call in a constructor resolves to this class's own override, so a derived class
    // with another rule must set synchRule itself.
    CombatClearEffectsExecution() { synchRule = DefaultNetworkRule(); }
    // All three switches start off, so an unconfigured execution clears nothing.
    bool needClearDots = false;
    bool needClearMarks = false;
    bool needClearBuffs = false;
    Engine::Ref<CombatDamageableGetter> _damageableGetter;

    static void Register(Engine::ComponentRegistry& registry);

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::Synch; }

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
