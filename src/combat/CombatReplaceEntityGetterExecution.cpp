/*
 * Puts a replacement getter into the unit's shared table under sourceGetterComponentID on execute
 * and removes it on reset, with registered recording whether this execution has set an entry.
 */
#include "combat/CombatReplaceEntityGetterExecution.h"

#include "combat/CombatEntityGetter.h"
#include "combat/CombatEntityGetterReplacements.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "platform/engine/Debug.h"

namespace CombatConstructionSystem {

void CombatReplaceEntityGetterExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatReplaceEntityGetterExecution>(registry, "CombatReplaceEntityGetterExecution")
        .Execution()
        .Value("sourceGetterComponentID", &CombatReplaceEntityGetterExecution::sourceGetterComponentID)
        .Ref("entityGetterReplacement", &CombatReplaceEntityGetterExecution::entityGetterReplacement);
}

void CombatReplaceEntityGetterExecution::OnExecute() {
    // A second run before a reset is logged and leaves the first entry as it is.
    if (registered) {
        Engine::Debug::LogError("Try register again, but already registred!");
        return;
    }
    if (sourceGetterComponentID.empty()) {
        SubLogger().LogError("Can't replace entity getter with empty source ID");
        return;
    }
    CombatUnit* unit = GetCombatUnit();
    // Leaves registered false, so a later run with a unit can still succeed.
    if (!unit) return;
    unit->EntityGetterReplacements()->Set(sourceGetterComponentID, entityGetterReplacement.Get());
    registered = true;
}

void CombatReplaceEntityGetterExecution::OnReset() {
    // Without an earlier successful run there is nothing to undo, and removing by id could drop an
    // entry set by another execution.
    if (!registered) return;
    if (CombatUnit* unit = GetCombatUnit()) unit->EntityGetterReplacements()->Remove(sourceGetterComponentID);
    registered = false;
}

}  // namespace CombatConstructionSystem
