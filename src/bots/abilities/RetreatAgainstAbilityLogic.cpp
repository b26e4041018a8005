/*
 * Answers the retreat question with a constant yes, whatever the situation.
 */
#include "bots/abilities/RetreatAgainstAbilityLogic.h"

namespace BotAI {

bool RetreatAgainstAbilityLogic::ShouldRetreat() const { return true; }

}  // namespace BotAI
