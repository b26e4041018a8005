#pragma once
#include <cstdint>

#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

enum class CombatPlayerAnimationType : int32_t { AlternativeDeactivateAbility = 0 };

// Sends an animation command to the unit's player.
class CombatPlayerAnimationExecution : public CombatExecution {
public:
    CombatPlayerAnimationType animationType = CombatPlayerAnimationType::AlternativeDeactivateAbility;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
