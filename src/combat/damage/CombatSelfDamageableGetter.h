/*
 * Looks up the unit's network owner on each call and casts it from damage dealer to damageable
 * through a memo member, so no target has to be configured.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatUnit.h"
#include "combat/damage/CombatCastMemo.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The unit's network owner as a damageable.
class CombatSelfDamageableGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    IDamageable* Get() override {
        CombatUnit* u = GetCombatUnit();
        // Without a unit there is no owner to ask, and the result is null.
        return u ? self_.Cast(u->NetworkOwner()) : nullptr;
    }

private:
    CombatCastMemo<IDamageDealer, IDamageable> self_;
};

}  // namespace CombatConstructionSystem
