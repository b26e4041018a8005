/*
 * Adds no steps, so activating it fires the ability and finishes in the same call.
 */
#include "bots/abilities/AirStrikeAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"


namespace BotAI {

void AirStrikeAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
}

}  // namespace BotAI
