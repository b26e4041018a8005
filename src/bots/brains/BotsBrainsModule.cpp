#include "bots/brains/BotsBrainsModule.h"

#include <memory>
#include <utility>
#include <vector>

#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/TutorialBotAIController.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/brains/GemsGrabBrainLinks.h"
#include "bots/brains/TutorialBotBrain.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/traps/BaseSceneTrap.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "match/world/traps/SceneTrapSystem.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/Transform.h"

namespace BotAI {

namespace {

using Quillory::Match::GameMode;
using Quillory::Match::PlayerBaseEntity;
using Quillory::Modes::BaseGameModeController;

bool IsSceneTrap(CombatConstructionSystem::IDamageDealer* dealer) {
    return dynamic_cast<Quillory::Match::BaseSceneTrap*>(dealer) != nullptr;
}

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
    auto& br = BattleRoyaleBotBrain::S().defaults;
    // The zone escape's doors: the scene's closed door traps, with the way each faces.
    br.doors = [] {
        std::vector<std::pair<glm::vec3, glm::vec3>> doors;
        for (Quillory::Match::DoorActiveSceneTrap* door : Quillory::Match::SceneTrapSystem::Doors()) {
            if (Engine::Transform* t = door ? door->mainTransform() : nullptr)
                doors.emplace_back(t->position(), t->forward());
        }
        return doors;
    };
    br.isSceneTrap = IsSceneTrap;
    auto& tutorial = TutorialBotBrain::S().defaults;
    tutorial.isSceneTrap = IsSceneTrap;
    // The same reading of mobs as the battle-royale brain's, whenever that is wired.
    tutorial.mobAttackType = [](Quillory::Match::ITargetable* mob) {
        const auto& f = BattleRoyaleBotBrain::S().defaults.mobAttackType;
        return f ? f(mob) : 2;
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
