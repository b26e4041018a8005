/*
 * Binds the base ability behaviour and adds no steps of its own.
 */
#include "bots/abilities/PowerShieldAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"


namespace BotAI {

void PowerShieldAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
}

}  // namespace BotAI
