#pragma once
#include "bots/BaseBotDecisionCondition.h"

namespace BotAI {

// Holds while the bot sees at least one enemy.
class EnemyPlayersNearBotDecisionCondition : public BaseBotDecisionCondition {
  public:
    static void Register(Engine::ComponentRegistry& registry);
    bool Check(BaseBotAIController* controller) override;
};

}  // namespace BotAI
