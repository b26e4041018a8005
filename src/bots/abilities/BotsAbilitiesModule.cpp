#include "bots/abilities/BotsAbilitiesModule.h"

#include <memory>
#include <string>

#include "bots/BasePlayAgainsAbilityLogic.h"
#include "bots/BotsRegistry.h"
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"
#include "bots/abilities/BotAbilityBehaviorDependencies.h"
#include "bots/brains/BattleRoyaleBotBrain.h"

namespace BotAI {

void BotsAbilitiesModule::Wire(Engine::World&) {
    auto& brain = BattleRoyaleBotBrain::S().defaults;
    brain.hasPlayAgainstLogic = [](const std::string& character, const std::string& ability) {
        return BotAbilityBehaviorDependencies::Instance().HasPlayAgainstLogic(character, ability);
    };
    brain.makeAbilityBehavior = [](const std::string& character, const std::string& ability)
        -> std::unique_ptr<BattleRoyaleAIBotSubBehavior> {
        return BotAbilityBehaviorDependencies::Instance().CreateAbilityBehavior(character, ability);
    };
    BotsRegistry::S().defaults.playAgainstLogicFor = [](const std::string& character, const std::string& ability) {
        return BotAbilityBehaviorDependencies::Instance().CreatePlayAgainstLogic(character, ability);
    };
}

}  // namespace BotAI
