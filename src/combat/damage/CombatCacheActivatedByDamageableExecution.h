/*
 * Puts the getter's entity into a container when the block executes and takes it out again on
 * reset. Neither call names a damageable, so the container has to know which one the entry belongs
 * to.
 */
#pragma once
#include "combat/CombatEntityGetter.h"
#include "combat/CombatExecution.h"
#include "combat/damage/CombatActivatedByDamageableContainer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Remembers the entity activated for the container's current damageable, until the reset.
class CombatCacheActivatedByDamageableExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatEntityGetter> entityGetter;
    Engine::Ref<CombatActivatedByDamageableContainer> container;

protected:
    void OnExecute() override {
        CombatEntityGetter* g = entityGetter.Get();
        CombatActivatedByDamageableContainer* c = container.Get();
        // The first missing reference ends the call, so one error is logged even when both are
        // absent.
        if (!g) return SubLogger().LogError("targetGetter is Null!");
        if (!c) return SubLogger().LogError("container is Null!");
        c->Add(g->Entity());
    }
    void OnReset() override {
        if (auto* c = container.Get()) return c->Remove();
        SubLogger().LogError("container is Null!");
    }
};

}  // namespace CombatConstructionSystem
