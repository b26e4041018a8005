#pragma once
#include "abilities/BaseAbilityComponent.h"
#include "combat/CombatEventExecution.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Turns the ability's switching on and off into "ActivateAbility" and "DeactivateAbility".
class CombatAbilityComponentMediator : public Quillory::Abilities::BaseAbilityComponent {
public:
    float activationDelay = 0;
    CombatEventExecution activateAbilityExecution{"ActivateAbility"};
    CombatEventExecution deactivateAbilityExecution{"DeactivateAbility"};

    void Activate() override;
    // Also cancels a pending delayed activation, so the ability's state cannot stay on.
    void Deactivate() override;
    bool HasPendingActivation() const { return pending; }

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine DelayedActivation();
    Engine::RoutineHandle pendingHandle;
    bool pending = false;
};

}  // namespace CombatConstructionSystem
