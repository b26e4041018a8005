/*
 * Resolves an entity getter to the transform of its current entity. Only the node is overridden
 * here; position and rotation are left to the base class.
 */
#pragma once
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The node of the entity a getter gives.
class CombatEntityTransformPointGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatEntityGetter> entityGetter;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override {
        if (!entityGetter) {
            SubLogger().Log("Missed entityGetter reference!");
            return nullptr;
        }
        CombatEntity* e = entityGetter->Entity();
        // No entity is a quiet null, whereas an unset getter above is also logged.
        return e ? e->transform() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
