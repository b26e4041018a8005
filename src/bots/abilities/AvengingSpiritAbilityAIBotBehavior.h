#pragma once
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"

namespace BotAI {

// The bot walks into reach of its target, fires and follows the target while the ability runs.
class AvengingSpiritAbilityAIBotBehavior : public BattleRoyaleAbilityAIBotSubBehavior {
  public:
    void Bind(BotBrain& brain) override;
};

}  // namespace BotAI
