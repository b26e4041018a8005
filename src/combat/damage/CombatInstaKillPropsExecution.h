#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "match/world/PropEntity.h"

namespace CombatConstructionSystem {

// Breaks the getter's prop at once on this client; other damageables are left alone.
class CombatInstaKillPropsExecution : public CombatExecution {
public:
    CombatInstaKillPropsExecution() { synchRule = DefaultNetworkRule(); }
    Engine::Ref<CombatDamageableGetter> damageableGetter;
    bool needTapticFeedback = false;

    CombatExcecutionNetworkRule DefaultNetworkRule() const override { return CombatExcecutionNetworkRule::OnlyOwner; }

protected:
    void OnExecute() override {
        CombatDamageableGetter* g = damageableGetter.Get();
        if (!g) {
            Log("damageableGetter missing reference!");
            return;
        }
        if (auto* prop = dynamic_cast<Quillory::Match::PropEntity*>(g->Get())) prop->InstaKill();
    }
};

}  // namespace CombatConstructionSystem
