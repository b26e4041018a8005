#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatValueGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The current ammunition count of the getter's player, else of the own unit's player, else 0.
class CombatAmmoCountGetter : public CombatValueGetter {
  public:
    Engine::Ref<CombatDamageableGetter> _damageableGetter;
    float Get() override;

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
