#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Branches on whether the getter's player (on its own client) has ammunition.
class CombatAmmoEmptyChecker : public CombatExecution {
  public:
    bool checkByHaveAmmoForShoot = true;
    Engine::Ref<CombatDamageableGetter> playerDamagableGetter;
    CombatEventExecution onDetectedEmptyAmmoExecution{"onDetectedEmptyAmmoExecution"};
    CombatEventExecution onDetectedHasAmmoExecution{"onDetectedHasAmmoExecution"};

    static void Register(Engine::ComponentRegistry& registry);

  protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
