/*
 * Lets other components aim at whichever damageable a mark handler last stored, by asking the
 * handler anew on each call.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/marks/CombatEffectMarkHandler.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The damageable a mark handler was last told about.
class CombatEffectMarkDamagableGetter : public CombatDamageableGetter {
public:
    Engine::Ref<CombatEffectMarkHandler> _combatEffectMarkHandler;

    static void Register(Engine::ComponentRegistry& registry);

    IDamageable* Get() override {
        auto* h = _combatEffectMarkHandler.Get();
        // Null comes back when the handler does not resolve, and callers must also expect null
        // from the handler itself.
        return h ? h->LastDamageable() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
