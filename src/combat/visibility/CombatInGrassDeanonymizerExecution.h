#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;

// Reveals a player hidden in grass to every client.
class CombatInGrassDeanonymizerExecution : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> damageableGetter;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
