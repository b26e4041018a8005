/*
 * Registers the aim-target condition as an execution, with an optional filter, the getter that
 * leads to the player, and the condition block that receives the outcome.
 */
#include "combat/damage/CombatConditionTargetPlayer.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatConditionTargetPlayer::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatConditionTargetPlayer>(registry, "CombatConditionTargetPlayer")
        .Execution()
        .Ref("_combatDamageableTypeFilter", &CombatConditionTargetPlayer::_combatDamageableTypeFilter)
        .Ref("playerDamagableGetter", &CombatConditionTargetPlayer::playerDamagableGetter)
        .Condition("combatConditionInfoInteger", &CombatConditionTargetPlayer::combatConditionInfoInteger);
}

}  // namespace CombatConstructionSystem
