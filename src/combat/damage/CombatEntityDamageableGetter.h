/*
 * Casts an entity to a damageable, taking it from a direct reference or, failing that, from an
 * entity getter.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// An entity that is itself a damageable.
class CombatEntityDamageableGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatEntity> entity;
    Engine::Ref<CombatEntityGetter> entityGetter;
    IDamageable* Get() override {
        // This error is for two empty references; the one at the end is for references that gave
        // no damageable.
        if (!entity && !entityGetter) {
            SubLogger().LogError("Missed reference to Entity or EntityGetter");
            return nullptr;
        }
        // A set entity that is not a damageable does not end the search; entityGetter still gets
        // its turn.
        if (auto* d = dynamic_cast<IDamageable*>(entity.Get())) return d;
        if (CombatEntityGetter* g = entityGetter.Get()) {
            if (auto* d = dynamic_cast<IDamageable*>(g->Entity())) return d;
        }
        SubLogger().LogError("Used entity is not damageable.");
        return nullptr;
    }
};

}  // namespace CombatConstructionSystem
