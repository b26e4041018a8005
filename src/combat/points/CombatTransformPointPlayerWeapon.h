#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/ICombatPlayerEntity.h"

namespace CombatConstructionSystem {

// The muzzle of the getter's player's weapon.
class CombatTransformPointPlayerWeapon : public CombatTransformPointGetter {
public:
    Engine::Ref<CombatDamageableGetter> damagablePlayerGetter;
    Engine::Transform* PointNode() override {
        auto* p = damagablePlayerGetter ? dynamic_cast<ICombatPlayerEntity*>(damagablePlayerGetter->Get()) : nullptr;
        return p ? p->WeaponShootPoint() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
