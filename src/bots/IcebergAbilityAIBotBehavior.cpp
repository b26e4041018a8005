/*
 * Appends a PreActivate step that approaches the target, after the base class has done its own
 * Bind.
 */
#include "bots/IcebergAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/ApproachTargetAbilityStep.h"

namespace BotAI {

void IcebergAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
    AddStep(AbilityBehaviorPhase::PreActivate, std::make_unique<ApproachTargetAbilityStep>());
}

}  // namespace BotAI
