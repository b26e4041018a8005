/*
 * Relies wholly on the base ability behaviour, adding no steps to it.
 */
#include "bots/abilities/StaserDroneAbilityAIBotBehavior.h"

#include "match/player/entity/PlayerBaseEntity.h"


namespace BotAI {

void StaserDroneAbilityAIBotBehavior::Bind(BotBrain& brain) {
    BattleRoyaleAbilityAIBotSubBehavior::Bind(brain);
}

}  // namespace BotAI
