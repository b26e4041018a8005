#pragma once
#include "combat/CombatExecution.h"

namespace CombatConstructionSystem {

// A death handler of a unit.
class CombatDeathHandlerExecution : public CombatExecution {};

}  // namespace CombatConstructionSystem
