/*
 * Binds the distance step execution to its registry name: the point to watch, the step parameter
 * and the two outcome events.
 */
#include "combat/points/CombatCheckDistanceStepExecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCheckDistanceStepExecution::Register(Engine::ComponentRegistry& registry) {
    // The step goes through Param because it is a CombatParameter, which Bind must initialize
    // before its value is read.
    Fields<CombatCheckDistanceStepExecution>(registry, "CombatCheckDistanceStepExecution")
        .Execution()
        .Ref("checkPointGetter", &CombatCheckDistanceStepExecution::checkPointGetter)
        .Param("stepDistance", &CombatCheckDistanceStepExecution::stepDistance)
        .Event("checkSuccessEventExecution", &CombatCheckDistanceStepExecution::checkSuccessEventExecution)
        .Event("checkFailEventExecution", &CombatCheckDistanceStepExecution::checkFailEventExecution);
}

}  // namespace CombatConstructionSystem
