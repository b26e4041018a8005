#include "bootstrap/TutorialBotWiring.h"

#include "bots/BaseBotAIController.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/brains/GemsGrabBrainLinks.h"
#include "bots/brains/TutorialBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/traps/BaseSceneTrap.h"
#include "modes/BaseGameModeController.h"

namespace Bootstrap {

using namespace BotAI;

void WireTutorialBots() {
    // The tutorial and gem-grab loops wait for the mode's match; without a mode controller
    // nothing runs it.
    BaseBotAIController::S().defaults.matchRunning = [] {
        const auto* mode = Quillory::Modes::BaseGameModeController::Instance();
        return mode && mode->IsMatchRunning();
    };
    auto& tutorial = TutorialBotBrain::S().defaults;
    tutorial.isSceneTrap = [](CombatConstructionSystem::IDamageDealer* dealer) {
        return dynamic_cast<Quillory::Match::BaseSceneTrap*>(dealer) != nullptr;
    };
    // The same reading of mobs as the battle-royale brain's, whenever that is wired.
    tutorial.mobAttackType = [](Quillory::Match::ITargetable* mob) {
        const auto& f = BattleRoyaleBotBrain::S().defaults.mobAttackType;
        return f ? f(mob) : 2;
    };

    // The gem-grab brains (made by no controller yet) read the mode's respawn and ability points.
    using Quillory::Match::PlayerBaseEntity;
    using Quillory::Modes::BaseGameModeController;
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

}  // namespace Bootstrap
