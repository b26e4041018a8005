/*
 * Extends the base ability behaviour with a single approach step before activation; the base is
 * bound before the step is added.
 */
#include "bots/abilities/IcebergAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/abilities/ApproachTargetAbilityStep.h"

namespace BotAI {

void IcebergAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
    AddStep(AbilityBehaviorPhase::PreActivate, std::make_unique<ApproachTargetAbilityStep>());
}

}  // namespace BotAI
