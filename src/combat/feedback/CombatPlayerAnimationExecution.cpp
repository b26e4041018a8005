#include "combat/feedback/CombatPlayerAnimationExecution.h"

#include "combat/CombatPlayerParts.h"
#include "combat/CombatUnit.h"
#include "combat/feedback/ICombatPlayerPresentation.h"

namespace CombatConstructionSystem {

void CombatPlayerAnimationExecution::OnExecute() {
    auto* player = CombatPlayerParts::Of<ICombatPlayerPresentation>(GetCombatUnit());
    if (!player) return;
    if (animationType == CombatPlayerAnimationType::AlternativeDeactivateAbility) player->PlayAlternativeDeactivation();
}

}  // namespace CombatConstructionSystem
