/*
 * Adds one approach step before activation to the base ability behaviour, which is bound first;
 * the rest comes from the base.
 */
#include "bots/abilities/ConeShotAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/abilities/ApproachTargetAbilityStep.h"

namespace BotAI {

void ConeShotAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
    AddStep(AbilityBehaviorPhase::PreActivate, std::make_unique<ApproachTargetAbilityStep>());
}

}  // namespace BotAI
