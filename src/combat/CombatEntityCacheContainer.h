/*
 * Lets one block store an entity and others read it through the common getter interface.
 */
#pragma once
#include "combat/CombatEntityGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The entity a cacher execution stored.
class CombatEntityCacheContainer : public CombatEntityGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    CombatEntity* GetEntity() override { return cached.Get(); }
    void Set(CombatEntity* entity);

private:
    // Empty until the first Set, so GetEntity gives null before it.
    Engine::Ref<CombatEntity> cached;
};

}  // namespace CombatConstructionSystem
