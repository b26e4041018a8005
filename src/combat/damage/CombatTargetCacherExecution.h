/*
 * Copies what a target getter yields at the moment of the run into a container, from which later
 * readers take it without asking that getter again.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/damage/CombatTargetContainer.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Remembers a target in a container.
class CombatTargetCacherExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTargetContainer> _container;
    Engine::Ref<CombatTargetGetter> _targetable;

protected:
    void OnExecute() override {
        CombatTargetContainer* c = _container.Get();
        if (!c) return;
        CombatTargetGetter* g = _targetable.Get();
        // A missing getter stores null, which clears the previous target.
        c->Store(g ? g->Get() : nullptr);
    }
};

}  // namespace CombatConstructionSystem
