#pragma once
#include <string>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Removes the marks of a name that this unit placed (every dealer's without a network owner).
class CombatRemoveMarkExecution : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> targetDamagable;
    bool deleteAllPlayers = false;
    std::string markType;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
