/*
 * Forwards OnExecute to StopCaret on the bar execution bound through the "_barExecution" field. A
 * reference that resolves to null makes the step do nothing, so an unset bar raises no error here.
 */
#include "combat/widgets/CombatKillShotStopCarretExecution.h"

#include "combat/CombatFields.h"
#include "combat/widgets/CombatKillShotBarExecution.h"

namespace CombatConstructionSystem {

void CombatKillShotStopCarretExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatKillShotStopCarretExecution>(registry, "CombatKillShotStopCarretExecution")
        .Execution()
        .Ref("_barExecution", &CombatKillShotStopCarretExecution::_barExecution);
}

void CombatKillShotStopCarretExecution::OnExecute() {
    if (auto* bar = _barExecution.Get()) bar->StopCaret();
}

}  // namespace CombatConstructionSystem
