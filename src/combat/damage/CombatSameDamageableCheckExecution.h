/*
 * Each run asks the getter for a damageable, compares it with the one remembered from the run
 * before, and then remembers the new one.
 */
#pragma once
#include <cstdint>

#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/DamageableRef.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Counts consecutive runs on one damageable and fires once the streak is long enough.
class CombatSameDamageableCheckExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableGetter> damageableGetter;
    int32_t neededSameCount = 2;
    CombatEventExecution OnSameExecution{"OnSameExecution"};
    CombatEventExecution OnAnotherExecution{"OnAnotherExecution"};

    int32_t Streak() const { return streak; }

protected:
    void OnExecute() override {
        CombatDamageableGetter* g = damageableGetter.Get();
        // A missing getter ends the run before the streak or the remembered damageable is touched.
        if (!g) return SubLogger().LogError("can't work without CombatDamageableGetter reference");
        IDamageable* d = g->Get();
        // Runs on A, A, B give streaks of 1, 2, 1. Null compares like any other result, so two
        // runs in a row without a damageable also make 2.
        streak = (hasLast && d == last.Get()) ? streak + 1 : 1;
        if (streak >= neededSameCount) OnSameExecution.Invoke(this, nullptr);
        if (streak == 0) OnAnotherExecution.Invoke(this, nullptr);
        last = DamageableRef(d);
        hasLast = true;
    }
    void OnReset() override {
        streak = 0;
        last = DamageableRef();
        hasLast = false;
    }

private:
    DamageableRef last;
    bool hasLast = false;
    int32_t streak = 0;
};

}  // namespace CombatConstructionSystem
