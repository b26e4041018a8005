/*
 * Resolves the weapon's shoot point anew on each read. The damageable getter gives a target, and
 * the cast accepts it only if it implements ICombatPlayerEntity; another kind of target, or a
 * missing getter, gives a null node.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/ICombatPlayerEntity.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The muzzle of the getter's player's weapon.
class CombatTransformPointPlayerWeapon : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatDamageableGetter> damagablePlayerGetter;

    static void Register(Engine::ComponentRegistry& registry);

    Engine::Transform* PointNode() override {
        auto* p = damagablePlayerGetter ? dynamic_cast<ICombatPlayerEntity*>(damagablePlayerGetter->Get()) : nullptr;
        return p ? p->WeaponShootPoint() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
