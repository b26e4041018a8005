#include "combat/feedback/CombatPlayerAnimationExecution.h"

#include "combat/CombatUnit.h"
#include "combat/feedback/ICombatPlayerPresentation.h"

namespace CombatConstructionSystem {

void CombatPlayerAnimationExecution::OnExecute() {
    auto* player = dynamic_cast<ICombatPlayerPresentation*>(GetCombatUnit());
    if (!player) return;
    if (animationType == CombatPlayerAnimationType::AlternativeDeactivateAbility) player->PlayAlternativeDeactivation();
}

}  // namespace CombatConstructionSystem
