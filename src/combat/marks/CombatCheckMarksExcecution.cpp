/*
 * Registers the mark name, the threshold, the owner filter and the target getter, along with the
 * two events of the branch.
 */
#include "combat/marks/CombatCheckMarksExcecution.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatCheckMarksExcecution::Register(Engine::ComponentRegistry& registry) {
    // The strings are the keys under which the settings are registered, so renaming a member does
    // not require changing its key.
    Fields<CombatCheckMarksExcecution>(registry, "CombatCheckMarksExcecution")
        .Execution()
        .Value("markType", &CombatCheckMarksExcecution::markType)
        .Value("countReaction", &CombatCheckMarksExcecution::countReaction)
        .Value("checkOnlyMyMarks", &CombatCheckMarksExcecution::checkOnlyMyMarks)
        .Ref("marksOwnerGetter", &CombatCheckMarksExcecution::marksOwnerGetter)
        .Event("successConditionEventExcecution",
               &CombatCheckMarksExcecution::successConditionEventExcecution)
        .Event("failConditionEventExcecution", &CombatCheckMarksExcecution::failConditionEventExcecution);
}

}  // namespace CombatConstructionSystem
