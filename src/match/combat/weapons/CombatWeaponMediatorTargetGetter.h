#pragma once
#include "combat/damage/CombatTargetGetter.h"
#include "match/combat/weapons/CombatLegacyWeaponMediator.h"

namespace CombatConstructionSystem {

// The weapon mediator's current target.
class CombatWeaponMediatorTargetGetter : public CombatTargetGetter {
  public:
    Engine::Ref<CombatLegacyWeaponMediator> weaponMediator;
    Quillory::Match::ITargetable* Get() override {
        CombatLegacyWeaponMediator* m = weaponMediator.Get();
        return m ? m->CurrentTarget() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
