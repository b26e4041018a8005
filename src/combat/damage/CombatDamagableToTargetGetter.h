#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/damage/CombatTargetGetter.h"

namespace CombatConstructionSystem {

// A damageable seen as a targetable.
class CombatDamagableToTargetGetter : public CombatTargetGetter {
public:
    Engine::Ref<CombatDamageableGetter> combatDamageableGetter;
    Quillory::Match::ITargetable* Get() override {
        CombatDamageableGetter* g = combatDamageableGetter.Get();
        return g ? dynamic_cast<Quillory::Match::ITargetable*>(g->Get()) : nullptr;
    }
};

}  // namespace CombatConstructionSystem
