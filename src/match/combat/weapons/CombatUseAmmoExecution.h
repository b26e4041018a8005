#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Spends a player's ammunition on the unit owner's client: a parameter's value, a fixed amount,
// or one shot's cost when the amount is at most 0.
class CombatUseAmmoExecution : public CombatExecution {
  public:
    Engine::Ref<CombatDamageableGetter> damageableGetter;
    float ammoCount = 0;
    bool useParameter = false;
    CombatParameter _ammoUseParameter{"AmmoUse", 0};

    void Bind(CombatUnit* unit, CombatEntity* entity) override;

    static void Register(Engine::ComponentRegistry& registry);

  protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
