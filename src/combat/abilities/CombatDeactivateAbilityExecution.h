/*
 * Calls Deactivate on the referenced ability each time it is executed; with no ability set or
 * left, executing it does nothing.
 */
#pragma once
#include "abilities/PlayerAbility.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Ends the referenced ability.
class CombatDeactivateAbilityExecution : public CombatExecution {
public:
    Engine::Ref<Quillory::Abilities::PlayerAbility> _ability;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        if (auto* a = _ability.Get()) a->Deactivate();
    }
};

}  // namespace CombatConstructionSystem
