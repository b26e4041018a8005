#pragma once
#include "bots/BattleRoyaleAbilityAIBotSubBehavior.h"

namespace BotAI {

// The bot fires at once and returns.
class StaserDroneAbilityAIBotBehavior : public BattleRoyaleAbilityAIBotSubBehavior {
  public:
    void Bind(BotBrain& brain) override;
};

}  // namespace BotAI
