/*
 * Follows one step from a referenced entity to its parent, and gives null when the reference is
 * empty or the entity has no parent.
 */
#pragma once
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The entity whose execution activated a given entity.
class CombatEntityParentGetter : public CombatEntityGetter {
public:
    Engine::Ref<CombatEntity> _entity;

    static void Register(Engine::ComponentRegistry& registry);

    CombatEntity* GetEntity() override {
        CombatEntity* e = _entity.Get();
        return e ? e->ParentEntity() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
