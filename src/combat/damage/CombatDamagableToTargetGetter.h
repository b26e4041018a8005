/*
 * Adapts a damageable getter to the target getter interface, the reverse of
 * CombatDamagableGetterByTargetableGetter.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/damage/CombatTargetGetter.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A damageable seen as a targetable.
class CombatDamagableToTargetGetter : public CombatTargetGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableGetter> combatDamageableGetter;
    Quillory::Match::ITargetable* Get() override {
        CombatDamageableGetter* g = combatDamageableGetter.Get();
        // Casts across to an unrelated interface, so it succeeds only for objects that implement
        // both, as CombatDamagableEntityExecution does. Other damageables give null.
        return g ? dynamic_cast<Quillory::Match::ITargetable*>(g->Get()) : nullptr;
    }
};

}  // namespace CombatConstructionSystem
