#pragma once
#include "bots/BasePlayAgainsAbilityLogic.h"

namespace BotAI {

// Against this ability the bot should keep its distance.
class KeepAtDistanceAgainstAbilityLogic : public BasePlayAgainsAbilityLogic {
  public:
    bool ShouldKeepAtDistance() const override;
};

}  // namespace BotAI
