#pragma once
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatEntityCacheContainer;
class CombatEntityListCacheContainer;

// Stores an entity in a cache container, or appends it to a list cache.
class CombatEntityCacherExecution : public CombatExecution {
public:
    Engine::Ref<CombatEntityCacheContainer> _container;
    Engine::Ref<CombatEntityListCacheContainer> _listCacheContainer;
    Engine::Ref<CombatEntity> _entity;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
