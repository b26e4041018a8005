/*
 * Resolves a point node on demand: PointNode asks the handler for its last damageable and returns
 * that one's main transform, storing nothing itself.
 */
#pragma once
#include "combat/CombatTransformPointGetter.h"
#include "combat/marks/CombatEffectMarkHandler.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Where the damageable a mark handler was last told about stands.
class CombatEffectMarkTransformPointGetter : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatEffectMarkHandler> _combatEffectMarkHandler;

    static void Register(Engine::ComponentRegistry& registry);

    // Null when the handler is gone or has no damageable to give, so callers have to check the
    // result.
    Engine::Transform* PointNode() override {
        auto* h = _combatEffectMarkHandler.Get();
        IDamageable* d = h ? h->LastDamageable() : nullptr;
        return d ? d->mainTransform() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
