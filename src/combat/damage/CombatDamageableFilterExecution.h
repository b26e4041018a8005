/*
 * Asks the filter about the damageable the getter answers at that moment and invokes one of two
 * events, so other blocks can hang on either outcome.
 */
#pragma once
#include "combat/CombatBaseFilter.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Branches on a filter's answer for the getter's damageable.
class CombatDamageableFilterExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatBaseFilter> damageableFilter;
    Engine::Ref<CombatDamageableGetter> damageableGetter;
    CombatEventExecution passedEvent{"Passed"};
    CombatEventExecution notPassedEvent{"NotPassed"};

protected:
    void OnExecute() override {
        CombatBaseFilter* f = damageableFilter.Get();
        CombatDamageableGetter* g = damageableGetter.Get();
        // Without a filter the answer is not passed. Without a getter the filter still runs, on
        // null, so a CombatDamageableTypeFilter would answer with its _null setting.
        const bool passed = f && f->Check(g ? g->Get() : nullptr);
        (passed ? passedEvent : notPassedEvent).Invoke(this, nullptr);
    }
};

}  // namespace CombatConstructionSystem
