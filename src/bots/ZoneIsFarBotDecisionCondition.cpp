/*
 * Turns the battle-royale controller's zone edge test into a condition that levels can list.
 */
#include "bots/ZoneIsFarBotDecisionCondition.h"

#include "bots/BattleRoyaleBotAIController.h"
#include "platform/engine/ComponentRegistry.h"

namespace BotAI {

bool ZoneIsFarBotDecisionCondition::Check(BaseBotAIController* controller) {
    auto* br = dynamic_cast<BattleRoyaleBotAIController*>(controller);
    // The cast also gives null for a null controller, which therefore passes as well.
    return !br || !br->NearZoneEdge();
}

void ZoneIsFarBotDecisionCondition::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ZoneIsFarBotDecisionCondition>("ZoneIsFarBotDecisionCondition");
}

}  // namespace BotAI
