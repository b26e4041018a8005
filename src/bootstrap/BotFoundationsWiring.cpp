#include "bootstrap/BotFoundationsWiring.h"

#include "abilities/PlayerAbilitiesController.h"
#include "bots/BaseBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotPointsOfInterestController.h"
#include "bots/BotsCharactersForBattles.h"
#include "bots/BotsRegistry.h"
#include "bots/InGameBotsManager.h"
#include "bots/planner/AntAIAgent.h"
#include "devtools/BotDevSettings.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"

namespace Bootstrap {

using namespace BotAI;

void WireBotFoundations() {
    // The character bands: only the first band is consulted (veterans get the developer-enabled
    // characters through the manager's fallback).
    auto& manager = InGameBotsManager::S().defaults;
    manager.charactersFor = [](int32_t battles) { return BotsCharactersForBattles::Instance().CharactersFor(battles); };
    manager.skinChanceFor = [](int32_t battles, int32_t& percentOfMaxSkins) {
        return BotsCharactersForBattles::Instance().SkinChanceFor(battles, percentOfMaxSkins);
    };

    BotsRegistry::S().defaults.abilityNames = [](Quillory::Match::PlayerBaseEntity& e) {
        const auto* c = e.GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
        return c ? c->AbilityNames() : std::vector<std::string>{};
    };
    Anthill::AI::AntAIAgent::S().isMatchRunning = [] {
        const auto* gc = Quillory::Match::GameController::Instance();
        return gc && gc->IsMatchRunning();
    };
    // The match controller's mode, read when asked (its answer is wired by the match's own module).
    BotPointsOfInterestController::S().currentMode = [] {
        const auto& mode = Quillory::Match::GameController::S().defaults.currentMode;
        return mode ? mode() : Quillory::Match::GameMode::None;
    };

    // A map with bot points of interest is walked by bots: its mesh is built from its geometry.
    Engine::World::Current().Scenes().sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (!BotPointsOfInterestController::Instance()) return;
        if (!Engine::AI::NavMesh::BuildFromScene()) {
            Engine::Debug::LogError("[Bots] no navigation mesh for the scene \"" + scene.name + "\"");
        }
    }).Detach();
}

}  // namespace Bootstrap
