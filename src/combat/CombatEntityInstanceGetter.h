/*
 * Hands out one preset entity; the result is null when the reference holds none, so callers must
 * check it.
 */
#pragma once
#include "combat/CombatEntityGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A fixed entity.
class CombatEntityInstanceGetter : public CombatEntityGetter {
public:
    Engine::Ref<CombatEntity> entity;

    static void Register(Engine::ComponentRegistry& registry);

    CombatEntity* GetEntity() override { return entity.Get(); }
};

}  // namespace CombatConstructionSystem
