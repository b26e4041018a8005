/*
 * Plays one battle royale round in a single offline client world, from loading the map to reading
 * the final places. The test first checks the map's data and loads the mode, then steps the world
 * until the local player is placed and inspects the scene. After that it adds one opponent,
 * reports it ready, waits for the match to run and kills it. Each stage waits on a condition with
 * a bound, and a failed wait stops the test because the later stages use what it produced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/SpawnSystemController.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/InGameTargets.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "modes/slots/BuildScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/ClientWorld.h"

namespace {

using Quillory::Match::GameMode;
using Quillory::Modes::BattleRoyaleGameModeController;
using Quillory::Modes::GlobalGameModeInfo;

// The same string serves as scene name, as file name under MapData/ and as texture name under
// MapsView/, so a new value must exist in all three places.
constexpr const char* kMap = "BattleRoyale_aership2_final2";

// The first rewarded slot's map, loaded as the program loads a match map, offline in the demo
// configuration: its scene, map data and effects are there, the local player is placed, the offline
// counterpart of the room plugin starts the round and ends it with the places.
TEST(FirstRewardedMap, TheFirstAeroshipMapLoadsAndPlaysABattleRoyaleRoundOffline) {
    Testing::ClientWorld client{[] {
        Testing::ClientWorld::Options o;
        o.offline = true;
        o.demo = true;
        return o;
    }()};
    auto& tw = client.test();
    {
        Engine::World::Scope scope(tw.world());
        // The slot the lobby offers a new player names this map.
        EXPECT_TRUE(Quillory::GameModesSelection::BuildScenes::Contains(kMap));
        auto map = tw.world().resources().LoadJson(std::string("MapData/") + kMap);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->value("mapTexture", ""), std::string("MapsView/") + kMap);
        for (const char* key : {"backGroundTexture", "mapSize", "realMapSize", "realMapOffset"}) {
            EXPECT_TRUE(map->contains(key)) << key;
        }
        // With a team size of 1 each player is a team of its own, so the local player and one bot
        // are enough for a round with a winner.
        auto royale = std::make_shared<Quillory::Modes::GameModeSlotInfo>();
        royale->GameMode = GameMode::BattleRoyale;
        royale->Map = kMap;
        royale->TeamSize = 1;
        royale->PlayersCount = 10;
        ASSERT_TRUE(client.LoadGameMode(GlobalGameModeInfo::ViewOf(royale), kMap));
    }
    int placed = 0;
    {
        Engine::World::Scope scope(tw.world());
        // Subscribed before the world is stepped below, so a placement raised during those steps
        // is counted.
        BattleRoyaleGameModeController::BrS().LocalPlayerPlaced.Add([&] { ++placed; }).Detach();
    }
    ASSERT_TRUE(tw.StepUntil([&] { return placed > 0; }, 1200));
    // Held to the end of the test, since the lookups below, including those inside the wait
    // conditions, need this world as the current one.
    Engine::World::Scope scope(tw.world());
    EXPECT_FALSE(tw.HasLineContaining("unknown component"));
    EXPECT_FALSE(tw.HasLineContaining("not found in"));
    auto* gc = Quillory::Match::GameController::Instance();
    auto* mode = BattleRoyaleGameModeController::BrInstance();
    ASSERT_NE(gc, nullptr);
    ASSERT_NE(mode, nullptr);
    EXPECT_NE(mode->Ui(), nullptr);
    auto* spawn = Quillory::Match::SpawnSystemController::Instance();
    ASSERT_NE(spawn, nullptr);
    // The key is asserted first because the next line reads it with at(0).
    ASSERT_EQ(spawn->SideSpawnLists().count(0), 1u);
    EXPECT_GE(spawn->SideSpawnLists().at(0)->size(), 10u) << "a point for each of the mode's ten players";
    ASSERT_NE(Quillory::Match::BattleRoyaleZone::Instance(), nullptr);
    EXPECT_GE(Quillory::Match::BattleRoyaleZone::Instance()->ScenarioCount(), 1);

    // A bot stand-in of team 2 reports ready; its death ends the round.
    auto& rt = Realtime::RealtimeClient::Of(tw.world());
    // The id "bot1" ties together this object, the ready call and the score lookup. The quaternion
    // is the identity, as glm takes w first.
    rt.InstantiateRoomObject("Player", glm::vec3(6, 0, 6), glm::quat(1, 0, 0, 0),
                             {true, std::string("bot1"), int32_t(2), std::string("Botty"), std::string("Bomber"),
                              std::string("")});
    Quillory::Match::PlayerBaseEntity* bot = nullptr;
    ASSERT_TRUE(tw.StepUntil([&] {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        // Stays null until the registry exists and holds an entity under that id, so the wait ends
        // with a usable pointer.
        bot = targets ? dynamic_cast<Quillory::Match::PlayerBaseEntity*>(targets->GetPlayerById("bot1")) : nullptr;
        return bot != nullptr;
    }, 600));
    gc->view->SendCall(Quillory::Match::Code(Quillory::Match::RealtimeRpcCode::PlayerIsReadyToStartRPC),
                       Realtime::RealtimeTarget::Others, {std::string("bot1"), true});
    ASSERT_TRUE(tw.StepUntil([&] { return mode->IsMatchRunning(); }, 1800));
    EXPECT_EQ(mode->AliveTeamsCount(), 2);
    bot->Kill();
    ASSERT_TRUE(tw.StepUntil([&] { return mode->currentGameState == Quillory::Modes::CurrentGameState::EndRound; }, 600));
    // Two teams were alive when the bot fell, so it takes place 2 and the survivor place 1.
    EXPECT_EQ(mode->GetScore(gc->LocalPlayer()->PlayerId(), Quillory::Modes::ScoreType::Place), 1);
    EXPECT_EQ(mode->GetScore("bot1", Quillory::Modes::ScoreType::Place), 2);
}

}  // namespace
