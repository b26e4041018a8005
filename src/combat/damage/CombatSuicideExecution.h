/*
 * Running this has an effect just where the unit is the local player, so other units pass through
 * it unchanged.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Kills the local player.
class CombatSuicideExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        CombatUnit* u = GetCombatUnit();
        if (u && u->IsLocalPlayer()) {
            // A unit that does not implement the player interface makes the cast null and is
            // skipped.
            if (auto* p = dynamic_cast<ICombatPlayerEntity*>(u)) p->Kill();
        }
    }
};

}  // namespace CombatConstructionSystem
