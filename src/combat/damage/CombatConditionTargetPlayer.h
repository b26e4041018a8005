/*
 * Goes from a damageable getter to a player, from the player to the current aim target, and
 * reports whether that target counts. A getter that yields no player ends the run with the lose
 * event.
 */
#pragma once
#include "combat/CombatConditionInfoInteger.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatDamageableKinds.h"
#include "combat/damage/CombatDamageableTypeFilter.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Whether the player has an aim target (that the filter accepts).
class CombatConditionTargetPlayer : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableTypeFilter> _combatDamageableTypeFilter;
    Engine::Ref<CombatDamageableGetter> playerDamagableGetter;
    CombatConditionInfoInteger combatConditionInfoInteger;

protected:
    void OnExecute() override {
        CombatDamageableGetter* g = playerDamagableGetter.Get();
        ICombatPlayerEntity* p = g ? CombatDamageableKinds::AsPlayer(g->Get()) : nullptr;
        auto& info = combatConditionInfoInteger;
        // Covers both an unset getter and a damageable that is not a player.
        if (!p) return info.loseConditionEventExecution.Invoke(this, nullptr);
        Quillory::Match::ITargetable* t = p->CurrentTarget();
        CombatDamageableTypeFilter* f = _combatDamageableTypeFilter.Get();
        // With a filter the decision is wholly the filter's: it is asked even when there is no
        // target or the target is not a damageable, and then receives null. Without one, any
        // target counts.
        const bool outcome = f ? f->Check(dynamic_cast<IDamageable*>(t)) : t != nullptr;
        info.Report(this, outcome);
    }
};

}  // namespace CombatConstructionSystem
