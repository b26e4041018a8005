#pragma once
#include "bots/BaseBotDecisionCondition.h"

namespace BotAI {

// Holds unless a battle-royale bot is near the zone's edge; other bots always pass.
class ZoneIsFarBotDecisionCondition : public BaseBotDecisionCondition {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    bool Check(BaseBotAIController* controller) override;
};

}  // namespace BotAI
