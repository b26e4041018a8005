#pragma once
#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"

namespace BotAI {

class BattleRoyaleBotSkirmishBehavior;

// The fight with a player: shoot while it can be attacked, back off or dodge on an empty
// magazine, use the ability when the chances say so; once no player can be attacked, wait the
// exit delay and then chase or explore.
class BattleRoyaleBotSkirmishPlayerBehavior : public BattleRoyaleAIBotSubBehavior {
  public:
    using BattleRoyaleAIBotSubBehavior::BattleRoyaleAIBotSubBehavior;

    float exitTime = 0.0f;
    bool wasFighting = false;

    void SetParent(BattleRoyaleAIBotSubBehavior* parent) override;
    void Tick() override;

  private:
    BattleRoyaleBotSkirmishBehavior* owner_ = nullptr;
};

}  // namespace BotAI
