/*
 * Adapts a target getter to the damageable getter interface by casting the object it returns.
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

// A target seen as a damageable.
class CombatDamagableGetterByTargetableGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatTargetGetter> _combatTargetGetter;
    IDamageable* Get() override {
        CombatTargetGetter* g = _combatTargetGetter.Get();
        // The object itself must implement both interfaces; otherwise, or with no target, the
        // result is null. The target's Damageable() is not consulted.
        return g ? dynamic_cast<IDamageable*>(g->Get()) : nullptr;
    }
};

}  // namespace CombatConstructionSystem
