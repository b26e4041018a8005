#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace CombatConstructionSystem {

class CombatDamageableGetter;

// Reveals a player hidden in grass to every client.
class CombatInGrassDeanonymizerExecution : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> damageableGetter;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
