#include "bots/brains/BotsBrainsModule.h"

#include <memory>

#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/TutorialBotAIController.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/brains/TutorialBotBrain.h"

namespace BotAI {

namespace {

using Quillory::Match::GameMode;

void WireBattleRoyaleAndTutorial() {
    // Battle royale and its training think with the battle-royale brain, the first-steps tutorial
    // with its own; gem-grab bots run on their controller alone.
    BaseBotAIController::S().defaults.createBrain = [](BaseBotAIController& c,
                                                       GameMode mode) -> std::unique_ptr<BotBrain> {
        if (mode == GameMode::FirstStepsTutorial && dynamic_cast<TutorialBotAIController*>(&c))
            return std::make_unique<TutorialBotBrain>(c);
        if (!Quillory::Match::IsBattleRoyaleFamily(mode)) return nullptr;
        if (!dynamic_cast<BattleRoyaleBotAIController*>(&c)) return nullptr;
        return std::make_unique<BattleRoyaleBotBrain>(c);
    };
}

}  // namespace

void BotsBrainsModule::Wire(Engine::World&) {
    WireBattleRoyaleAndTutorial();
}

}  // namespace BotAI
