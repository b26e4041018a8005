#pragma once
#include "combat/CombatExecution.h"
#include "combat/TapticForce.h"

namespace CombatConstructionSystem {

// A phone vibration for the local player only.
class CombatTapticExecution : public CombatExecution {
public:
    TapticForce tapticForce = TapticForce::Medium;

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
