#pragma once
#include "combat/abilities/CombatOnShootMediatorAbilityComponent.h"
#include "combat/damage/CombatTargetGetter.h"

namespace CombatConstructionSystem {

// The target of the last shot that the on-shoot mediator saw.
class CombatLastShootedTargetableGetter : public CombatTargetGetter {
  public:
    Engine::Ref<CombatOnShootMediatorAbilityComponent> combatOnShootMediatorAbilityComponent;
    Quillory::Match::ITargetable* Get() override {
        auto* m = combatOnShootMediatorAbilityComponent.Get();
        return m ? m->LastShotTarget() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
