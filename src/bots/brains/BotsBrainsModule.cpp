#include "bots/brains/BotsBrainsModule.h"

#include <memory>

#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/TutorialBotAIController.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/brains/GemsGrabBrainLinks.h"
#include "bots/brains/TutorialBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "modes/BaseGameModeController.h"

namespace BotAI {

namespace {

using Quillory::Match::GameMode;
using Quillory::Match::PlayerBaseEntity;
using Quillory::Modes::BaseGameModeController;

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

// The gem-grab brains (made by no controller yet) read the mode's respawn and ability points.
void WireGemsGrab() {
    auto& gems = GemsGrabBrainLinks::S().defaults;
    gems.requestRespawn = [](PlayerBaseEntity& e) {
        if (auto* mode = BaseGameModeController::Instance()) mode->RequestRespawn(&e);
    };
    gems.abilityPoints = [](PlayerBaseEntity& e) {
        const auto* mode = BaseGameModeController::Instance();
        return mode ? mode->GetScore(e.PlayerId(), Quillory::Modes::ScoreType::AbilitiesPoints) : 0;
    };
    gems.enemyTeam = [](PlayerBaseEntity& e) {
        const auto* gc = Quillory::Match::GameController::Instance();
        const PlayerBaseEntity* local = gc ? gc->LocalPlayer() : nullptr;
        return local && local->CurrentTeam() != e.CurrentTeam();
    };
}

}  // namespace

void BotsBrainsModule::Wire(Engine::World&) {
    WireBattleRoyaleAndTutorial();
    WireGemsGrab();
}

}  // namespace BotAI
