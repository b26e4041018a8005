/*
 * Puts one approach step ahead of activation and leaves everything else to the base ability
 * behaviour, which is bound first.
 */
#include "bots/abilities/LethargicBlastAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/abilities/ApproachTargetAbilityStep.h"

namespace BotAI {

void LethargicBlastAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
    AddStep(AbilityBehaviorPhase::PreActivate, std::make_unique<ApproachTargetAbilityStep>());
}

}  // namespace BotAI
