#pragma once
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"

namespace BotAI {

// The bot walks into reach of its target, fires and returns.
class IcebergAbilityAIBotBehavior : public BattleRoyaleAbilityAIBotSubBehavior {
  public:
    void Bind(BotBrain& brain) override;
};

}  // namespace BotAI
