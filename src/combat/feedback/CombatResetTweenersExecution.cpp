/*
 * Exposes a list of tween references to the field registry and, on each execution, sends every one
 * that resolves back to its beginning.
 */
#include "combat/feedback/CombatResetTweenersExecution.h"

#include "combat/CombatFields.h"
#include "platform/tween/UITweener.h"

namespace CombatConstructionSystem {

void CombatResetTweenersExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatResetTweenersExecution>(registry, "CombatResetTweenersExecution")
        .Execution()
        .Refs("tweeners", &CombatResetTweenersExecution::tweeners);
}

void CombatResetTweenersExecution::OnExecute() {
    for (const auto& t : tweeners) {
        // A reference can resolve to null, and such a slot is skipped so the remaining tweens are
        // still rewound.
        if (auto* tween = t.Get()) tween->ResetToBeginning();
    }
}

}  // namespace CombatConstructionSystem
