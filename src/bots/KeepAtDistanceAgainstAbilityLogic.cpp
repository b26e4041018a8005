/*
 * Keeps the bot at a distance unconditionally; no state is consulted.
 */
#include "bots/KeepAtDistanceAgainstAbilityLogic.h"

namespace BotAI {

bool KeepAtDistanceAgainstAbilityLogic::ShouldKeepAtDistance() const { return true; }

}  // namespace BotAI
