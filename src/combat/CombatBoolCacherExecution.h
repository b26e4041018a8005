/*
 * Freezes a getter's answer at the moment of execution, so later readers of the container see that
 * value until the next run.
 */
#pragma once
#include "combat/CombatBoolCacheContainer.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Stores a bool getter's current answer in a cache container.
class CombatBoolCacherExecution : public CombatExecution {
public:
    Engine::Ref<CombatBoolGetter> _boolGetter;
    Engine::Ref<CombatBoolCacheContainer> _cacheContainer;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        CombatBoolGetter* g = _boolGetter.Get();
        CombatBoolCacheContainer* c = _cacheContainer.Get();
        // If either reference is empty nothing is written, and the container keeps its former
        // answer.
        if (g && c) c->Set(g->Get());
    }
};

}  // namespace CombatConstructionSystem
