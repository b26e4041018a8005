#pragma once
#include "combat/abilities/CombatOnShootMediatorAbilityComponent.h"
#include "combat/damage/CombatTargetGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The target of the last shot that the on-shoot mediator saw.
class CombatLastShootedTargetableGetter : public CombatTargetGetter {
  public:
    Engine::Ref<CombatOnShootMediatorAbilityComponent> combatOnShootMediatorAbilityComponent;
    Quillory::Match::ITargetable* Get() override {
        auto* m = combatOnShootMediatorAbilityComponent.Get();
        return m ? m->LastShotTarget() : nullptr;
    }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
