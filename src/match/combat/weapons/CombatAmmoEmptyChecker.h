#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

// Branches on whether the getter's player (on its own client) has ammunition.
class CombatAmmoEmptyChecker : public CombatExecution {
  public:
    bool checkByHaveAmmoForShoot = true;
    Engine::Ref<CombatDamageableGetter> playerDamagableGetter;
    CombatEventExecution onDetectedEmptyAmmoExecution{"onDetectedEmptyAmmoExecution"};
    CombatEventExecution onDetectedHasAmmoExecution{"onDetectedHasAmmoExecution"};

  protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
