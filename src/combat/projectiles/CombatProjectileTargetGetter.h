/*
 * Passes on a projectile's target, asking the projectile afresh on each call and keeping no copy.
 * A missing projectile gives null, just as a projectile without a target does.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/projectiles/CombatProjectile.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The target of a projectile.
class CombatProjectileTargetGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatProjectile> projectile;
    IDamageable* Get() override {
        CombatProjectile* p = projectile.Get();
        return p ? p->Target() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
