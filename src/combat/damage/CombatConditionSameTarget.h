/*
 * Compares the target held in a container with the one a getter gives now. Both are reduced to the
 * main transform of their damageables, and the modifier may invert the outcome.
 */
#pragma once
#include "combat/CombatBaseCondition.h"
#include "combat/damage/CombatTargetContainer.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Whether the current target is the remembered one (by their damageables' nodes).
class CombatConditionSameTarget : public CombatBaseCondition {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTargetContainer> _combatTargetContainer;
    Engine::Ref<CombatTargetGetter> currentTarget;
    bool result = false;

    bool Check() override {
        CombatTargetContainer* c = _combatTargetContainer.Get();
        CombatTargetGetter* g = currentTarget.Get();
        Quillory::Match::ITargetable* kept = c ? c->Get() : nullptr;
        Quillory::Match::ITargetable* now = g ? g->Get() : nullptr;
        // With either target missing the answer is false under both modifiers, and result keeps
        // its previous value.
        if (!kept || !now) return false;
        IDamageable* a = now->Damageable();
        IDamageable* b = kept->Damageable();
        // Comparing nodes instead of pointers lets two different targetable objects count as the
        // same target when their damageables share a main transform.
        const bool same = a && b && a->mainTransform() == b->mainTransform();
        result = notModificator == ConditionModificator::Not ? !same : same;
        return result;
    }
};

}  // namespace CombatConstructionSystem
