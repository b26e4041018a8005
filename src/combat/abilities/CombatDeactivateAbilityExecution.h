#pragma once
#include "abilities/PlayerAbility.h"
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

// Ends the referenced ability.
class CombatDeactivateAbilityExecution : public CombatExecution {
public:
    Engine::Ref<Quillory::Abilities::PlayerAbility> _ability;

protected:
    void OnExecute() override {
        if (auto* a = _ability.Get()) a->Deactivate();
    }
};

}  // namespace CombatConstructionSystem
