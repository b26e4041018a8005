#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "combat/ICombatPlayerEntity.h"

namespace CombatConstructionSystem {

// Kills the local player.
class CombatSuicideExecution : public CombatExecution {
protected:
    void OnExecute() override {
        CombatUnit* u = GetCombatUnit();
        if (u && u->IsLocalPlayer()) {
            if (auto* p = dynamic_cast<ICombatPlayerEntity*>(u)) p->Kill();
        }
    }
};

}  // namespace CombatConstructionSystem
