#pragma once
#include <memory>
#include <string>

#include "bots/brains/IBotAbilityBehaviors.h"

namespace BotAI {

// The ability behaviours of the world's ability behaviour dependencies.
class BotAbilityBehaviorCatalog : public IBotAbilityBehaviors {
public:
    bool HasPlayAgainstLogic(const std::string& character, const std::string& ability) override;
    std::unique_ptr<BattleRoyaleAIBotSubBehavior> MakeAbilityBehavior(const std::string& character,
                                                                       const std::string& ability) override;
};

}  // namespace BotAI
