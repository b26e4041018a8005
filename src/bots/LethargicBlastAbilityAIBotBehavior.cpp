/*
 * Lets the base class bind first, then appends a PreActivate step for approaching the target.
 */
#include "bots/LethargicBlastAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/ApproachTargetAbilityStep.h"

namespace BotAI {

void LethargicBlastAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
    AddStep(AbilityBehaviorPhase::PreActivate, std::make_unique<ApproachTargetAbilityStep>());
}

}  // namespace BotAI
