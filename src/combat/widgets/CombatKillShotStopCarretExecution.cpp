#include "combat/widgets/CombatKillShotStopCarretExecution.h"

#include "combat/widgets/CombatKillShotBarExecution.h"

namespace CombatConstructionSystem {

void CombatKillShotStopCarretExecution::OnExecute() {
    if (auto* bar = _barExecution.Get()) bar->StopCaret();
}

}  // namespace CombatConstructionSystem
