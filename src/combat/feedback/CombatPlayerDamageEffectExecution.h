/*
 * Declares an execution set up from two inputs, a reference to a damageable getter and a named
 * parameter, and it overrides Bind as well as OnExecute.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatDamageableGetter;

// Shakes a player's character view for the parameter's seconds.
class CombatPlayerDamageEffectExecution : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> damageableGetter;
    // The parameter is looked up under the key "time" and is built with 0 as its starting value.
    CombatParameter timeParametr{"time", 0.0f};

    void Bind(CombatUnit* unit, CombatEntity* entity) override;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
