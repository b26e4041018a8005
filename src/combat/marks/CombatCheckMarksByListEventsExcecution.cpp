/*
 * Registers the mark name, the owner filter, the target getter and the events that are chosen by
 * mark count.
 */
#include "combat/marks/CombatCheckMarksByListEventsExcecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCheckMarksByListEventsExcecution::Register(Engine::ComponentRegistry& registry) {
    // Each record starts as an event named "eventsExecution" and is then read from its own JSON
    // element. The order of the list matters, since OnExecute picks by position.
    Fields<CombatCheckMarksByListEventsExcecution>(registry, "CombatCheckMarksByListEventsExcecution")
        .Execution()
        .Value("markType", &CombatCheckMarksByListEventsExcecution::markType)
        .Value("checkOnlyMyMarks", &CombatCheckMarksByListEventsExcecution::checkOnlyMyMarks)
        .Ref("marksOwnerGetter", &CombatCheckMarksByListEventsExcecution::marksOwnerGetter)
        .Records(
            "eventsExecution", &CombatCheckMarksByListEventsExcecution::eventsExecution,
            [] { return CombatEventExecution("eventsExecution"); },
            [](auto& r, const Engine::Json& j) { r.Event(j); })
        .Event("notFoundEvent", &CombatCheckMarksByListEventsExcecution::notFoundEvent);
}

}  // namespace CombatConstructionSystem
