/*
 * Fetches a damageable, puts it through an optional filter and hands the yes or no to the
 * condition block, which fires the events. The getter is asked anew on each execution, so nothing
 * is remembered between runs.
 */
#pragma once
#include "combat/CombatConditionInfoInteger.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/damage/CombatDamageableTypeFilter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Whether there is a damageable (that the filter accepts), compared with the expected outcome.
class CombatConditionHasDamagable : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableTypeFilter> _combatDamageableTypeFilter;
    Engine::Ref<CombatDamageableGetter> damageableGetter;
    CombatConditionInfoInteger combatConditionInfoInteger;

protected:
    void OnExecute() override {
        CombatDamageableGetter* g = damageableGetter.Get();
        IDamageable* d = g ? g->Get() : nullptr;
        auto& info = combatConditionInfoInteger;
        // Leaves before the filter and Report, so neither has to deal with a missing damageable.
        if (!d) return info.loseConditionEventExecution.Invoke(this, nullptr);
        CombatDamageableTypeFilter* f = _combatDamageableTypeFilter.Get();
        // Without a filter the mere presence of a damageable is a match.
        const bool outcome = f ? f->Check(d) : true;
        info.Report(this, outcome);
    }
};

}  // namespace CombatConstructionSystem
