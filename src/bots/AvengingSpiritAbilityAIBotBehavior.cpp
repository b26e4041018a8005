/*
 * Builds the ability's behaviour from two steps added after the base class has bound: approach the
 * target before activation, then follow it once activated.
 */
#include "bots/AvengingSpiritAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/ApproachTargetAbilityStep.h"
#include "bots/FollowTargetAbilityStep.h"

namespace BotAI {

void AvengingSpiritAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
    AddStep(AbilityBehaviorPhase::PreActivate, std::make_unique<ApproachTargetAbilityStep>());
    AddStep(AbilityBehaviorPhase::OnActivated, std::make_unique<FollowTargetAbilityStep>());
}

}  // namespace BotAI
