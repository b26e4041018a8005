#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bots/BotPointsOfInterestController.h"
#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/OfflineServerRelay.h"
#include "match/scene/GameController.h"
#include "match/world/PropsVFXController.h"
#include "match/world/SpawnSystemController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/PropEntity.h"
#include "matchbase/PropsController.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/BattleRoyaleEnergyPointsBalance.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/ClientWorld.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/CompoundTagRegistry.h"
#include "tutorial/TutorialId.h"
#include "tutorial/TutorialSystem.h"

namespace {

using Quillory::Match::GameMode;
using Quillory::Modes::BattleRoyaleGameModeController;
using Quillory::Modes::GlobalGameModeInfo;

constexpr const char* kMap = "Tutorial_battle";

// A demo client, offline, that loads the training map for a training selection.
struct TrainingMap {
    Testing::ClientWorld client{[] {
        Testing::ClientWorld::Options o;
        o.offline = true;
        o.demo = true;
        return o;
    }()};
    Testing::TestWorld& tw = client.test();

    bool Load() {
        Engine::World::Scope scope(tw.world());
        auto training = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
        training->GameMode = GameMode::BattleRoyaleTraining;
        training->Map = kMap;
        training->TeamSize = 1;
        return client.LoadGameMode(GlobalGameModeInfo::ViewOf(training), kMap);
    }
};

// Every asset of the training map through the reader the game uses.
TEST(TrainingMap, TheMapAndItsAssetsLoadThroughTheirReaders) {
    TrainingMap t;
    ASSERT_TRUE(t.Load());
    t.tw.Step(3);
    Engine::World::Scope scope(t.tw.world());
    EXPECT_FALSE(t.tw.HasLineContaining("unknown component"));
    EXPECT_FALSE(t.tw.HasLineContaining("not found in"));
    auto* mode = BattleRoyaleGameModeController::BrInstance();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->reviveParticlePoolDealer.recordName, "ReviveParticle");
    EXPECT_NE(mode->Ui(), nullptr) << "GameModesResources/BattleRoyaleUI";

    // Spawn points for the player and nine bots, and teammate spawns that all resolve.
    auto* spawn = Quillory::Match::SpawnSystemController::Instance();
    ASSERT_NE(spawn, nullptr);
    spawn->BuildTeamSpawnLists();
    ASSERT_EQ(spawn->SideSpawnLists().count(0), 1u);
    EXPECT_GE(spawn->SideSpawnLists().at(0)->size(), 10u);
    ASSERT_FALSE(spawn->listTeammatesSpawns.empty());
    for (const auto& p : spawn->listTeammatesSpawns) EXPECT_TRUE(p);

    EXPECT_NE(Quillory::Match::BattleRoyaleZone::Instance(), nullptr);
    auto* points = BotAI::BotPointsOfInterestController::Instance();
    ASSERT_NE(points, nullptr);
    EXPECT_FALSE(points->GetPoints(0, BotAI::PointOfInterestType::Control).empty());
    bool tagged = false;
    for (auto* root : t.tw.world().RootObjects()) {
        tagged = tagged || root->name() == "tutorial_player_spawn_point";
    }
    EXPECT_TRUE(tagged);

    // The bots' mesh was built on load: every spawn point reaches the centre.
    for (const auto& p : *spawn->SideSpawnLists().at(0)) {
        Engine::AI::NavMeshPath path;
        ASSERT_TRUE(Engine::AI::NavMesh::CalculatePath(p->Position(), {0, 0, 0}, Engine::AI::NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), Engine::AI::NavMeshPathStatus::PathComplete);
    }

    // The crates: named by the props controller, registered as damageables, and the map's surface
    // effect for their tag.
    auto* props = Quillory::Match::PropsController::Instance();
    ASSERT_NE(props, nullptr);
    ASSERT_EQ(props->allPropsInfo.size(), 4u);
    for (size_t i = 0; i < props->allPropsInfo.size(); ++i) {
        auto* prop = props->allPropsInfo[i].Get();
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->Id, "prop-" + std::to_string(i));
        EXPECT_TRUE(prop->IsRegistered());
        EXPECT_EQ(prop->MeshRenderers().size(), 1u);
        EXPECT_EQ(props->GetDamageableByCollider(prop->myCollider.Get()), prop);
    }
    auto* surfaces = Engine::World::Current().FindObjectOfType<Quillory::Match::PropsVFXController>();
    ASSERT_NE(surfaces, nullptr);
    EXPECT_TRUE(surfaces->HasSourceFor("Wood"));
    // A bullet's hit on a crate shows the tag's effect where it hit, facing out of the surface.
    Engine::RaycastHit hit;
    hit.collider = props->allPropsInfo[0]->myCollider.Get();
    hit.point = {1, 1, 1};
    hit.normal = {1, 0, 0};
    surfaces->OnBulletHit(nullptr, props->allPropsInfo[0].Get(), &hit);
    bool shown = false;
    for (auto* root : t.tw.world().RootObjects()) {
        if (root->name().rfind("PropHitWood", 0) != 0 || !root->activeSelf()) continue;
        shown = true;
        EXPECT_EQ(root->transform()->position(), hit.point);
        EXPECT_NEAR(glm::dot(root->transform()->forward(), hit.normal), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(shown);

    // The zone's scenarios, read by the zone itself.
    EXPECT_GE(Quillory::Match::BattleRoyaleZone::Instance()->ScenarioCount(), 1);

    // The energy table, the map picture data and the props' effect table.
    auto& balance = Quillory::Modes::BattleRoyaleEnergyPointsBalance::Instance();
    EXPECT_GE(balance.balance.size(), 1u);
    EXPECT_GT(balance.HealthMultiplier(1), 1.0f);
    auto map = t.tw.world().resources().LoadJson(std::string("MapData/") + kMap);
    ASSERT_TRUE(map);
    for (const char* key : {"mapTexture", "backGroundTexture", "mapSize", "realMapSize", "realMapOffset"}) {
        EXPECT_TRUE(map->contains(key)) << key;
    }
    auto vfx = t.tw.world().resources().LoadJson("PropsVFXMapsDependencies");
    ASSERT_TRUE(vfx && vfx->contains("mapVfxDependencies"));
    bool listed = false;
    for (const auto& m : vfx->at("mapVfxDependencies")) listed = listed || m.value("Map", "") == kMap;
    EXPECT_TRUE(listed);
    auto pools = t.tw.world().resources().LoadJson("PoolMainRecords");
    bool revive = false;
    for (const auto& r : pools->at("records")) {
        if (r.value("recordName", "") == "ReviveParticle") {
            revive = true;
            EXPECT_TRUE(t.tw.world().resources().Exists(r.at("templatePath").get<std::string>()));
        }
    }
    EXPECT_TRUE(revive);
}

// The match scene load, offline in a demo build: the local player is placed on the room owner's
// spawn point and reports ready, the offline counterpart of the room plugin starts the round and
// ends it when the last enemy falls. A scripted stand-in plays the bot: it is created as the test
// bots are, reports ready on the match controller's view and is killed by the test.
TEST(TrainingMap, AnOfflineDemoMatchIsPlacedStartsItsRoundAndEndsWithThePlaces) {
    TrainingMap t;
    ASSERT_TRUE(t.Load());
    auto* gc = Quillory::Match::GameController::Instance();
    ASSERT_NE(gc, nullptr);
    EXPECT_TRUE(gc->isOfflineMode) << "a demo build plays offline";
    int placed = 0;
    {
        Engine::World::Scope scope(t.tw.world());
        BattleRoyaleGameModeController::BrS().LocalPlayerPlaced.Add([&] { ++placed; }).Detach();
    }
    ASSERT_TRUE(t.tw.StepUntil([&] { return placed > 0; }, 1200));
    Engine::World::Scope scope(t.tw.world());
    auto* mode = BattleRoyaleGameModeController::BrInstance();
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(gc->LocalPlayer(), nullptr);
    auto* spawn = Quillory::Match::SpawnSystemController::Instance();
    const std::string me = gc->LocalPlayer()->PlayerId();
    ASSERT_TRUE(spawn->HasAssignedSpawnPoint(me));
    // A new player's training tutorial takes it on from its assigned point to the training spawn point.
    ASSERT_NE(Quillory::TutorialSystem::Instance(), nullptr);
    ASSERT_TRUE(Quillory::TutorialSystem::Instance()->IsRunning(Quillory::TutorialId::TrainingBattle));
    auto* trainingPoint = Quillory::CompoundTagRegistry::Instance().GetUnique("tutorial_player_spawn_point");
    ASSERT_NE(trainingPoint, nullptr);
    EXPECT_EQ(gc->LocalPlayer()->transform()->position(), trainingPoint->transform()->position());

    // The bot stand-in of team 2.
    auto& client = Realtime::RealtimeClient::Of(t.tw.world());
    client.InstantiateRoomObject("Player", glm::vec3(6, 0, 6), glm::quat(1, 0, 0, 0),
                                 {true, std::string("bot1"), int32_t(2), std::string("Botty"), std::string("Bomber"),
                                  std::string("")});
    Quillory::Match::PlayerBaseEntity* bot = nullptr;
    ASSERT_TRUE(t.tw.StepUntil([&] {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        bot = targets ? dynamic_cast<Quillory::Match::PlayerBaseEntity*>(targets->GetPlayerById("bot1")) : nullptr;
        return bot != nullptr;
    }, 600));
    gc->view->SendCall(Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::PlayerIsReadyToStartRPC),
                       Realtime::RealtimeTarget::Others, {std::string("bot1"), true});

    ASSERT_TRUE(t.tw.StepUntil([&] { return mode->IsMatchRunning(); }, 1800)) << "the counterpart starts the round";
    EXPECT_TRUE(Quillory::Match::GameController::S().RoundStarted);
    EXPECT_EQ(mode->currentGameState, Quillory::Modes::CurrentGameState::RoundInProgress);
    EXPECT_EQ(mode->AliveTeamsCount(), 2);
    // The counterpart drew the zone's scenario and the round start set the zone moving.
    auto* zone = Quillory::Match::BattleRoyaleZone::Instance();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsScenarioSelected());
    const float radius = zone->Radius();
    t.tw.Step(5 * 60);
    EXPECT_LT(zone->Radius(), radius);

    Quillory::Modes::MatchResult result = Quillory::Modes::MatchResult::None;
    Quillory::Modes::BaseGameModeController::S().MatchFinished.Add([&](Quillory::Modes::MatchResult r) { result = r; }).Detach();
    bot->Kill();
    ASSERT_TRUE(t.tw.StepUntil([&] { return mode->currentGameState == Quillory::Modes::CurrentGameState::EndRound; },
                               600));
    EXPECT_EQ(result, Quillory::Modes::MatchResult::Victory);
    EXPECT_EQ(mode->GetScore(me, Quillory::Modes::ScoreType::Place), 1);
    EXPECT_EQ(mode->GetScore("bot1", Quillory::Modes::ScoreType::Place), 2);
    EXPECT_FALSE(mode->IsMatchRunning());
    t.tw.Step(420);
    EXPECT_FALSE(mode->IsMatchRunning()) << "nothing starts the match again";
}

}  // namespace
