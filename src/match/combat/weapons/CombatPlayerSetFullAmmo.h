#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Fills the ammunition of the getter's player, or else of the own unit's, on that player's client.
class CombatPlayerSetFullAmmo : public CombatExecution {
  public:
    Engine::Ref<CombatDamageableGetter> playerDamagableGetter;

    static void Register(Engine::ComponentRegistry& registry);

  protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
