/*
 * Switches immortality on when executed and off on reset, with no timer of its own, so the effect
 * relies on OnReset being run.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Makes the unit's player immortal until the reset.
class CombatImmortalityExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        // A missing unit, or one that is not a player, casts to null and nothing happens.
        if (auto* p = dynamic_cast<ICombatPlayerEntity*>(GetCombatUnit())) p->SetImmortal(true);
    }
    void OnReset() override {
        if (auto* p = dynamic_cast<ICombatPlayerEntity*>(GetCombatUnit())) p->SetImmortal(false);
    }
};

}  // namespace CombatConstructionSystem
