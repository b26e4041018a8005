#include "combat/movers/CombatAirPlaneExecution.h"

#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatAirPlaneExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    if (owner && owner->IsMine() && !isMineDontStart) eventExecutions.Invoke(this, nullptr);
}

void CombatAirPlaneExecution::ExecuteDirect(const Realtime::RealtimeList& args) {
    CombatExecution::ExecuteDirect(args);
    eventExecutions.Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
