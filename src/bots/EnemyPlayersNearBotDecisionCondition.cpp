/*
 * Passes the question to the bot's registry, which refreshes the enemies' visibility through the
 * target finder before it answers; without a controller or a registry the condition doesn't hold.
 */
#include "bots/EnemyPlayersNearBotDecisionCondition.h"

#include "bots/BaseBotAIController.h"
#include "bots/BotsRegistry.h"
#include "platform/engine/ComponentRegistry.h"

namespace BotAI {

bool EnemyPlayersNearBotDecisionCondition::Check(BaseBotAIController* controller) {
    BotsRegistry* registry = controller ? controller->Registry() : nullptr;
    return registry && registry->AnyEnemyVisible();
}

void EnemyPlayersNearBotDecisionCondition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<EnemyPlayersNearBotDecisionCondition>("EnemyPlayersNearBotDecisionCondition");
}

}  // namespace BotAI
