#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/abilities/CombatOnShootMediatorAbilityComponent.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The last shot's target when it is itself damageable (not the target's damageable).
class CombatLastShootedDamagableTargetGetter : public CombatDamageableGetter {
  public:
    Engine::Ref<CombatOnShootMediatorAbilityComponent> combatOnShootMediatorAbilityComponent;
    IDamageable* Get() override {
        auto* m = combatOnShootMediatorAbilityComponent.Get();
        return m ? dynamic_cast<IDamageable*>(m->LastShotTarget()) : nullptr;
    }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
