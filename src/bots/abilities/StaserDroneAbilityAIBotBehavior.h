#pragma once
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"

namespace BotAI {

// The bot fires at once and returns.
class StaserDroneAbilityAIBotBehavior : public BattleRoyaleAbilityAIBotSubBehavior {
  public:
    void Bind(BotBrain& brain) override;
};

}  // namespace BotAI
