/*
 * Raises eventExecutions along two paths: a local run, which is gated by ownership, and an
 * arriving call, which is not.
 */
#include "combat/movers/CombatAirPlaneExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatAirPlaneExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatAirPlaneExecution>(registry, "CombatAirPlaneExecution")
        .Execution()
        .Event("eventExecutions", &CombatAirPlaneExecution::eventExecutions)
        .Value("isMineDontStart", &CombatAirPlaneExecution::isMineDontStart);
}

void CombatAirPlaneExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // Setting isMineDontStart silences the owner's local run; ExecuteDirect does not read the
    // flag. A unit without a network owner raises nothing here.
    if (owner && owner->IsMine() && !isMineDontStart) eventExecutions.Invoke(this, nullptr);
}

void CombatAirPlaneExecution::ExecuteDirect(const Realtime::RealtimeList& args) {
    CombatExecution::ExecuteDirect(args);
    eventExecutions.Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
