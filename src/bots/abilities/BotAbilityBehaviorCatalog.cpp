/*
 * Passes questions about ability behaviours on to the current world's dependencies table, which
 * the first call may have to load.
 */
#include "bots/abilities/BotAbilityBehaviorCatalog.h"

#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"
#include "bots/abilities/BotAbilityBehaviorDependencies.h"

namespace BotAI {

bool BotAbilityBehaviorCatalog::HasPlayAgainstLogic(const std::string& character, const std::string& ability) {
    return BotAbilityBehaviorDependencies::Instance().HasPlayAgainstLogic(character, ability);
}

std::unique_ptr<BattleRoyaleAIBotSubBehavior> BotAbilityBehaviorCatalog::MakeAbilityBehavior(const std::string& character,
                                                                                             const std::string& ability) {
    // A character or ability that is not listed gets the base behaviour, while the query above
    // answers false for it.
    return BotAbilityBehaviorDependencies::Instance().CreateAbilityBehavior(character, ability);
}

}  // namespace BotAI
