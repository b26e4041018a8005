/*
 * Compares the current target's damageable with that of the target remembered from the previous
 * run and fires an event on a difference. With no target the memory is emptied, so the next target
 * counts as changed even if it is the same one as before.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/damage/CombatTargetGetter.h"
#include "combat/damage/TargetableRef.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Reports when the target's damageable changes, or the target goes.
class CombatCheckDamageableTargetChangedExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    CombatEventExecution onTargetChanged{"OnTargetChanged"};
    CombatEventExecution onTargetNull{"onTargetNull"};
    Engine::Ref<CombatTargetGetter> targetGetter;

protected:
    void OnExecute() override {
        CombatTargetGetter* g = targetGetter.Get();
        Quillory::Match::ITargetable* t = g ? g->Get() : nullptr;
        if (!t) {
            last = TargetableRef();
            onTargetNull.Invoke(this, nullptr);
            return;
        }
        Quillory::Match::ITargetable* l = last.Get();
        // A first run, or one after a reset, remembers nothing and so fires; two targets sharing
        // one damageable do not.
        if (!l || l->Damageable() != t->Damageable()) onTargetChanged.Invoke(this, nullptr);
        last = TargetableRef(t);
    }
    void OnReset() override { last = TargetableRef(); }

private:
    TargetableRef last;
};

}  // namespace CombatConstructionSystem
