#pragma once
#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"

namespace BotAI {

class BattleRoyaleBotSkirmishBehavior;

// The fight with a mob: shoot while it can be attacked, step back from a close mob on an empty
// magazine; a mob gone or outside the zone ends the fight.
class BattleRoyaleBotSkirmishMobBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    static constexpr float kTooCloseSqr = 2.0f;

    using BattleRoyaleAIBotSubBehavior::BattleRoyaleAIBotSubBehavior;

    void SetParent(BattleRoyaleAIBotSubBehavior* parent) override;
    void Tick() override;

  private:
    BattleRoyaleBotSkirmishBehavior* owner_ = nullptr;
};

}  // namespace BotAI
