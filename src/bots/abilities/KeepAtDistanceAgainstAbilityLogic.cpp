/*
 * Answers the keep-distance question with a constant yes, whatever the situation.
 */
#include "bots/abilities/KeepAtDistanceAgainstAbilityLogic.h"

namespace BotAI {

bool KeepAtDistanceAgainstAbilityLogic::ShouldKeepAtDistance() const { return true; }

}  // namespace BotAI
