#pragma once
#include <string>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityGetter;

// Hands an entity to the unit's cacher execution registered under a combat id and runs it.
class CombatRemoteEntityCacherExecution : public CombatExecution {
public:
    std::string executionCombatId;
    Engine::Ref<CombatEntityGetter> _entityGetter;
    Engine::Ref<CombatEntity> _entity;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
