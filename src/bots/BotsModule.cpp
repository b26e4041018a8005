#include "bots/BotsModule.h"

#include <memory>
#include <optional>

#include <algorithm>
#include <vector>

#include "abilities/PlayerAbilitiesController.h"
#include "bots/ActiveBotDynamicObstacle.h"
#include "bots/BaseBotAIController.h"
#include "bots/BaseBotDecisionCondition.h"
#include "bots/BaseBotDynamicObstacle.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotParameters.h"
#include "bots/BotPointsOfInterestController.h"
#include "bots/BotPropsNavigationController.h"
#include "bots/BotsCharactersForBattles.h"
#include "bots/BotsRegistry.h"
#include "bots/EnemyInsideColliderBotDecisionCondition.h"
#include "bots/EnemyPlayersNearBotDecisionCondition.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "bots/PassiveBotDynamicObstacle.h"
#include "bots/TransformOnTheWayFromZOneBotDecisionCondition.h"
#include "bots/TrapButtonBotTrigger.h"
#include "bots/TutorialBotAIController.h"
#include "bots/ZoneIsFarBotDecisionCondition.h"
#include "bots/planner/AntAIAgent.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/network/PlayerNetworkEntity.h"
#include "match/player/weapons/AmmoController.h"
#include "match/room/PhotonOnApplicationPauseChecker.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/PickableGeneratorsManager.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "match/world/traps/BaseSceneTrap.h"
#include "match/world/WorldController.h"
#include "matchbase/InGameTargets.h"
#include "modes/hud/SpawnSideSelector.h"
#include "platform/engine/Cast.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "bots/BotSpawnService.h"
#include "match/scene/IMatchBots.h"
#include "match/scene/IMatchSession.h"
#include "platform/engine/Services.h"

namespace BotAI {

using Quillory::Match::BotControllerKind;
using Quillory::Match::GameController;
using Quillory::Match::GameMode;
using Quillory::Match::PickableItem;
using Quillory::Match::PickableManager;
using Quillory::Match::PlayerBaseEntity;

namespace {

BaseBotAIController* AddController(BotControllerKind kind, Engine::GameObject& go) {
    switch (kind) {
        case BotControllerKind::GemsGrab:
            return go.AddComponent<GemsGrabBotAIController>();
        case BotControllerKind::BattleRoyale:
            return go.AddComponent<BattleRoyaleBotAIController>();
        case BotControllerKind::Tutorial:
            return go.AddComponent<TutorialBotAIController>();
        default:
            return go.AddComponent<BaseBotAIController>();
    }
}

// The character bands, the registry's ability names, the planner's match state, the points of
// interest's mode and depth scale and the navigation mesh of a map that bots walk.
void WireFoundations() {
    // Only the first band is consulted (veterans get the developer-enabled characters through the
    // manager's fallback).
    auto& manager = InGameBotsManager::S().defaults;
    manager.charactersFor = [](int32_t battles) { return BotsCharactersForBattles::Instance().CharactersFor(battles); };
    manager.skinChanceFor = [](int32_t battles, int32_t& percentOfMaxSkins) {
        return BotsCharactersForBattles::Instance().SkinChanceFor(battles, percentOfMaxSkins);
    };

    BotsRegistry::S().defaults.abilityNames = [](PlayerBaseEntity& e) {
        const auto* c = e.GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
        return c ? c->AbilityNames() : std::vector<std::string>{};
    };
    Anthill::AI::AntAIAgent::S().isMatchRunning = [] {
        const auto* gc = GameController::Instance();
        return gc && gc->IsMatchRunning();
    };
    // The match controller's mode, read when asked (its answer is wired by the match's own module).
    BotPointsOfInterestController::S().currentMode = [] {
        return Engine::Services::Of(Engine::World::Current()).Get<Quillory::Match::IMatchSession>().CurrentMode();
    };

    // Points are placed unstretched; the match world stretches its depth for the camera slope.
    BotPointsOfInterestController::S().depthScale = []() -> std::optional<float> {
        const auto* world = Quillory::Match::WorldController::Instance();
        return world ? std::optional<float>(world->DepthScale()) : std::nullopt;
    };

    // A map with bot points of interest is walked by bots: its mesh is built from its geometry.
    Engine::World::Current().Scenes().sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode) {
        if (!BotPointsOfInterestController::Instance()) return;
        if (!Engine::AI::NavMesh::BuildFromScene(scene.name)) {
            Engine::Debug::LogError("[Bots] no navigation mesh for the scene \"" + scene.name + "\"");
        }
    }).Detach();
}

// The controller's view of its mode, its owner's abilities and the match's state.
void WireController() {
    // Bots take the zones left over after the choice; without one they ask the spawn system.
    InGameBotsManager::S().defaults.takeSpecificSpawnPoint = [](glm::vec3& position, glm::quat& rotation) {
        auto* s = Quillory::Hud::SpecificSpawnSelector::Instance();
        const auto point = s ? s->TakeNextSpawnPoint() : nullptr;
        if (!point) return false;
        position = point->Position();
        rotation = point->rotation;
        return true;
    };
    InGameBotsManager::S().defaults.battlesCount = [] {
        return Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::RankedBattles);
    };
    auto& controller = BaseBotAIController::S().defaults;
    controller.currentMode = [] {
        return Engine::Services::Of(Engine::World::Current()).Get<Quillory::Match::IMatchSession>().CurrentMode();
    };
    controller.isNewbie = [] { return InGameBotsManager::EnsureInstance().IsNewbie(); };
}

// The player configurator's bot steps, the room's bot hand-over on pause and the match rules' bot
// request.
void WireSpawning() {
    // The mode's controller (prepared at once), the local entity linked both ways, and after
    // initialisation the registration that starts the owner's bot.
    auto& configurator = Quillory::Match::PlayerConfigurator::S().defaults;
    configurator.addBotController = [](BotControllerKind kind, PlayerBaseEntity& e) {
        BaseBotAIController* c = AddController(kind, *e.gameObject());
        c->SetEntity(&e);
        c->Init();
    };
    configurator.addBotLocalEntity = [](PlayerBaseEntity& e, Quillory::Match::AmmoController& ammo) {
        auto* c = e.GetComponent<BaseBotAIController>();
        auto* local = e.gameObject()->AddComponent<BotLocalPlayerEntity>();
        local->entity = &e;
        local->ammo = &ammo;
        local->SetController(c);
        if (c) c->SetBotLocalPlayer(local);
    };
    configurator.registerBot = [](PlayerBaseEntity& e, Quillory::Match::PlayerNetworkEntity& follower,
                                  bool mine) {
        auto* c = e.GetComponent<BaseBotAIController>();
        if (!c) return;
        c->SetNetworkEntity(&follower);
        InGameBotsManager& bots = InGameBotsManager::EnsureInstance();
        bots.Register(*c);
        if (!mine) return;
        if (c->Mode() == GameMode::FirstStepsTutorial) {
            bots.StartTutorialSpawnPlacement(*c);
        } else {
            bots.StartSpawnPlacement(*c);
        }
    };
    // A client that resumes without the room-owner role gives up the bots it ran.
    auto& pause = Quillory::Match::PhotonOnApplicationPauseChecker::S();
    pause.matchControllerExists = [] { return GameController::Instance() != nullptr; };
    pause.botCount = [] {
        const InGameBotsManager* bots = InGameBotsManager::Instance();
        return bots ? static_cast<int>(bots->BotCount()) : 0;
    };
    pause.releaseOwnedBots = [] {
        if (InGameBotsManager* bots = InGameBotsManager::Instance()) bots->ReleaseOwnedBots();
    };
    // The match rules' bot request, addressed to this client.
    Engine::Services::Of(Engine::World::Current()).Bind<Quillory::Match::IMatchBots>(std::make_shared<BotSpawnService>());
}

// What the bots see of the pickables: the kinds the scene's generators make, where one lies, and
// the manager's spawns and pickups.
void WirePickableSight() {
    auto& parameters = BotParameters::S().defaults;
    parameters.pickableTypes = [] {
        std::vector<Quillory::Match::PickableType> types;
        if (const auto* g = Quillory::Match::PickableGeneratorsManager::Instance()) {
            types.assign(g->GeneratorTypes().begin(), g->GeneratorTypes().end());
        }
        // A set has no order of its own: hand the types in value order, the same every run.
        std::sort(types.begin(), types.end());
        return types;
    };
    parameters.anyPickableOf = [](Quillory::Match::PickableType type) {
        const auto* m = PickableManager::Instance();
        return m && m->HasType(type);
    };
    // The manager's pickables as the battle-royale bots read them.
    BattleRoyaleBotAIController::BrS().defaults.pickableInfo = [](Engine::Component& item) {
        BattleRoyaleBotAIController::PickableInfo info;
        auto* pickable = Engine::Cast<PickableItem>(&item);
        if (!pickable) {
            info.id = item.gameObject()->name();
            info.available = false;
            return info;
        }
        info.id = std::to_string(pickable->Id());
        info.type = pickable->pickableType;
        info.available = pickable->IsSpawned();
        info.healBonus = Engine::Cast<Quillory::Match::HealBonus>(pickable) != nullptr;
        return info;
    };
    // Every controller hears the manager's spawns and pickups; the controller relays them only
    // while it owns the bot.
    BaseBotAIController::S().defaults.pickableEvents = [](BaseBotAIController& c, bool subscribe) {
        PickableManager* m = PickableManager::Of(*c.world());
        if (!m) return;
        const Engine::EventKey key = Engine::EventKey::Of(&c);
        if (!subscribe) {
            m->PickableSpawned.Remove(key);
            m->Picked.Remove(key);
            return;
        }
        Engine::Ref<BaseBotAIController> ref(&c);
        m->PickableSpawned.AddHandler(key, [ref](PickableItem* item) {
            if (BaseBotAIController* bot = ref.Get()) bot->OnPickableSpawned(item);
        });
        m->Picked.AddHandler(key, [ref](PickableItem* item, PlayerBaseEntity* picker) {
            if (BaseBotAIController* bot = ref.Get()) bot->OnPickableTaken(item, picker);
        });
    };
}

// The traps' bot obstacles, the trap buttons near the bots' trigger volumes and the grass a bot
// walks into.
void WireSceneSenses() {
    // The trap's reference may name the obstacle's object, whose first component is its volume.
    Quillory::Match::BaseSceneTrap::S().defaults.setBotObstacleActive = [](Engine::Component& obstacle, bool on) {
        auto* o = Engine::Cast<BaseBotDynamicObstacle>(&obstacle);
        if (!o) o = obstacle.GetComponent<BaseBotDynamicObstacle>();
        if (o) o->SetActive(on);
    };
    // The trigger's reference may name the button's object rather than the button itself.
    using Quillory::Match::ActivateTrapButton;
    auto buttonOf = [](Engine::Component& c) -> ActivateTrapButton* {
        if (auto* b = Engine::Cast<ActivateTrapButton>(&c)) return b;
        return c.GetComponent<ActivateTrapButton>();
    };
    auto& trigger = TrapButtonBotTrigger::S().defaults;
    trigger.isReady = [buttonOf](Engine::Component& button) {
        const auto* b = buttonOf(button);
        return b && b->IsReady();
    };
    trigger.isActive = [buttonOf](Engine::Component& button) {
        const auto* b = buttonOf(button);
        return b && b->IsActive();
    };
    // A bot entering or leaving grass tells its controller.
    auto& grass = Quillory::Match::GrassCollider::S().defaults;
    auto botOf = [](PlayerBaseEntity& bot) -> BaseBotAIController* {
        auto* targets = Quillory::Match::InGameTargets::Instance();
        return targets ? Engine::Cast<BaseBotAIController>(targets->GetBotById(bot.PlayerId())) : nullptr;
    };
    grass.botEntered = [botOf](PlayerBaseEntity& bot, Quillory::Match::GrassCollider& patch) {
        if (auto* c = botOf(bot)) c->OnEnterGrass(&patch);
    };
    grass.botLeft = [botOf](PlayerBaseEntity& bot, Quillory::Match::GrassCollider& patch) {
        if (auto* c = botOf(bot)) c->OnExitGrass(&patch);
    };
}

}  // namespace

void BotsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InGameBotsManager::Register(registry);
    BaseBotAIController::Register(registry);
    GemsGrabBotAIController::Register(registry);
    BattleRoyaleBotAIController::Register(registry);
    TutorialBotAIController::Register(registry);
    BotLocalPlayerEntity::Register(registry);
    NavMeshAgentController::Register(registry);
    BaseBotDynamicObstacle::Register(registry);
    ActiveBotDynamicObstacle::Register(registry);
    PassiveBotDynamicObstacle::Register(registry);
    BotMoveToPoint::Register(registry);
    BotPointsOfInterestController::Register(registry);
    BotPropsNavigationController::Register(registry);
    BaseBotDecisionCondition::Register(registry);
    EnemyInsideColliderBotDecisionCondition::Register(registry);
    EnemyPlayersNearBotDecisionCondition::Register(registry);
    ZoneIsFarBotDecisionCondition::Register(registry);
    TransformOnTheWayFromZOneBotDecisionCondition::Register(registry);
    TrapButtonBotTrigger::Register(registry);
}

void BotsModule::Wire(Engine::World&) {
    WireFoundations();
    WireController();
    WireSpawning();
    WirePickableSight();
    WireSceneSenses();
}

}  // namespace BotAI
