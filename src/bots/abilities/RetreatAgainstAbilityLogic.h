#pragma once
#include "bots/BasePlayAgainsAbilityLogic.h"

namespace BotAI {

// Against this ability the bot should back off.
class RetreatAgainstAbilityLogic : public BasePlayAgainsAbilityLogic {
  public:
    bool ShouldRetreat() const override;
};

}  // namespace BotAI
