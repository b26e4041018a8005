/*
 * Turns a component reference into the damageable of that component's bullet hit. The cross-cast
 * is done on each Get, and an empty reference or a component of another kind yields null.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/points/ICombatPointSources.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The damageable of the last bullet hit.
class CombatBulletHitDamageableGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Component> OnBulletHit;
    IDamageable* Get() override {
        auto* s = dynamic_cast<ICombatBulletHitSource*>(OnBulletHit.Get());
        return s ? s->HitDamageable() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
