/*
 * Surrounds activation with movement: one step approaches the target beforehand, another follows
 * it once the ability is active. The base is bound before either is added.
 */
#include "bots/abilities/SelfExplodeAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"

#include "bots/abilities/ApproachTargetAbilityStep.h"
#include "bots/abilities/FollowTargetAbilityStep.h"

namespace BotAI {

void SelfExplodeAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
    AddStep(AbilityBehaviorPhase::PreActivate, std::make_unique<ApproachTargetAbilityStep>());
    AddStep(AbilityBehaviorPhase::OnActivated, std::make_unique<FollowTargetAbilityStep>());
}

}  // namespace BotAI
