/*
 * Lets combat code that expects a target getter read the target from a weapon mediator.
 */
#pragma once
#include "combat/damage/CombatTargetGetter.h"
#include "match/combat/weapons/CombatLegacyWeaponMediator.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The weapon mediator's current target.
class CombatWeaponMediatorTargetGetter : public CombatTargetGetter {
  public:
    Engine::Ref<CombatLegacyWeaponMediator> weaponMediator;
    // The mediator is asked on each call, so the result follows its target; an unset reference
    // gives null.
    Quillory::Match::ITargetable* Get() override {
        CombatLegacyWeaponMediator* m = weaponMediator.Get();
        return m ? m->CurrentTarget() : nullptr;
    }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
