/*
 * Kills the getter's damageable outright when it is a prop, with no damage amount involved. The
 * constructor sets the network rule to OnlyOwner, and OnExecute asks the getter anew on each run,
 * so the target may differ from one run to the next.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"
#include "combat/damage/CombatDamageExecution.h"
#include "core/platform/TapticImpacter.h"
#include "matchbase/PropEntity.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Breaks the getter's prop at once on this client; other damageables are left alone.
class CombatInstaKillPropsExecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    CombatInstaKillPropsExecution() { synchRule = DefaultNetworkRule(); }
    Engine::Ref<CombatDamageableGetter> damageableGetter;
    bool needTapticFeedback = false;
    TapticForce tapticForce = TapticForce::Medium;

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }

protected:
    void OnExecute() override {
        CombatDamageableGetter* g = damageableGetter.Get();
        // A missing reference is logged, while a getter that answers null ends quietly at the next
        // check.
        if (!g) {
            Log("damageableGetter missing reference!");
            return;
        }
        IDamageable* target = g->Get();
        if (!target) return;
        // The cast picks out props: a player or a mob gives null here, so Kill is not called on
        // it.
        auto* prop = dynamic_cast<Quillory::Match::PropEntity*>(target);
        if (prop) prop->Kill();
        CombatUnit* unit = GetCombatUnit();
        if (needTapticFeedback && unit && unit->IsLocalPlayer() && !prop) {
            Core::TapticImpacter::TapticHit(static_cast<int32_t>(tapticForce));
        }
    }
};

}  // namespace CombatConstructionSystem
