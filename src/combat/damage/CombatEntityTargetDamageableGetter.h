/*
 * Answers the target of an entity found through a direct reference or an entity getter.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The target an entity was activated on.
class CombatEntityTargetDamageableGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatEntity> entity;
    Engine::Ref<CombatEntityGetter> entityGetter;
    IDamageable* Get() override {
        // A set entity settles the result: its target is returned even when null, and entityGetter
        // is not asked.
        if (CombatEntity* e = entity.Get()) return e->Target();
        if (CombatEntityGetter* g = entityGetter.Get()) {
            CombatEntity* e = g->Entity();
            // A getter with no entity gives null without the error below, which is only for two
            // empty references.
            return e ? e->Target() : nullptr;
        }
        SubLogger().LogError("Missed entity and entityGetter references. Please assign at least one");
        return nullptr;
    }
};

}  // namespace CombatConstructionSystem
