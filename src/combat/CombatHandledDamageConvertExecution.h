#pragma once
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

// Converts a handled damage; may only run from a damage handler's "HandleDamage" event.
class CombatHandledDamageConvertExecution : public CombatExecution {
public:
    bool IsHandledDamageConvert() const override { return true; }
};

}  // namespace CombatConstructionSystem
