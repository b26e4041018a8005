#pragma once
#include <string>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityGetter;

// Executes the execution registered under a combat id in an entity, or in the unit.
class CombatRemoteExecution : public CombatExecution {
public:
    Engine::Ref<CombatEntityGetter> _entityGetter;
    std::string executionCombatId;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
