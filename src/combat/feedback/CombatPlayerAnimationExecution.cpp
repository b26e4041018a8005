/*
 * Looks up the presentation part of the unit's player and forwards the configured command to it.
 */
#include "combat/feedback/CombatPlayerAnimationExecution.h"

#include "combat/CombatFields.h"
#include "combat/CombatPlayerParts.h"
#include "combat/CombatUnit.h"
#include "combat/feedback/ICombatPlayerPresentation.h"

namespace CombatConstructionSystem {

void CombatPlayerAnimationExecution::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatPlayerAnimationExecution>(registry, "CombatPlayerAnimationExecution")
        .Execution()
        .Enum("animationType", &CombatPlayerAnimationExecution::animationType, {0});
}

void CombatPlayerAnimationExecution::OnExecute() {
    auto* player = CombatPlayerParts::Of<ICombatPlayerPresentation>(GetCombatUnit());
    // A unit without a presentation part has nothing to animate, so the run ends quietly.
    if (!player) return;
    if (animationType == CombatPlayerAnimationType::AlternativeDeactivateAbility) player->PlayAlternativeDeactivation();
}

}  // namespace CombatConstructionSystem
