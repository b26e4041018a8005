/*
 * Takes marks off a damageable by name through the CombatEffectMarksController instance, naming
 * the unit's network owner as the dealer. A run with no controller does nothing.
 */
#include "combat/marks/CombatRemoveMarkExecution.h"

#include <stdexcept>

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatRemoveMarkExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoveMarkExecution>(registry, "CombatRemoveMarkExecution")
        .Execution()
        .Ref("targetDamagable", &CombatRemoveMarkExecution::targetDamagable)
        .Value("deleteAllPlayers", &CombatRemoveMarkExecution::deleteAllPlayers)
        .Value("markType", &CombatRemoveMarkExecution::markType);
}

void CombatRemoveMarkExecution::OnExecute() {
    CombatUnit* unit = GetCombatUnit();
    IDamageDealer* owner = unit ? unit->NetworkOwner() : nullptr;
    // The owner's own damageable is the fallback for an unlinked getter only; a linked getter that
    // returns null passes null on to RemoveMark.
    IDamageable* target = targetDamagable ? targetDamagable->Get() : (owner ? owner->Damageable() : nullptr);
    auto* marks = CombatEffectMarksController::Instance();
    if (!marks) return;
    // A false result becomes an exception carrying the mark name, so it surfaces to the caller of
    // the execution.
    if (!marks->RemoveMark(target, owner, markType)) throw std::runtime_error("Unknown effect mark " + markType);
}

}  // namespace CombatConstructionSystem
