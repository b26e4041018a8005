#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Refills a player's ammunition by "AmmoCount" on the unit owner's client, never past capacity.
class CombatRecoverAmmoExecution : public CombatExecution {
  public:
    Engine::Ref<CombatDamageableGetter> damageableGetter;
    CombatParameter ammoCount{"AmmoCount", 1};

    void Bind(CombatUnit* unit, CombatEntity* entity) override;

    static void Register(Engine::ComponentRegistry& registry);

  protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
