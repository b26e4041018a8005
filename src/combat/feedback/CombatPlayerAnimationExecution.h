/*
 * Pairs a configurable command type with an execution that plays it on the unit's player.
 */
#pragma once
#include <cstdint>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The value is explicit because Register passes the same number for this field; keep the two in
// step.
enum class CombatPlayerAnimationType : int32_t { AlternativeDeactivateAbility = 0 };

// Sends an animation command to the unit's player.
class CombatPlayerAnimationExecution : public CombatExecution {
public:
    CombatPlayerAnimationType animationType = CombatPlayerAnimationType::AlternativeDeactivateAbility;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
