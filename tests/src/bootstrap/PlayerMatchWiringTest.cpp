/*
 * Builds a fresh world with Bootstrap::SetUpWorld in each test and checks the connections it makes
 * between parts of the game: kills to lifetime statistics, the world's aspect to the stick, the
 * camera's view to targeting, and the selected mode to a rejoin. No match or network runs; the
 * tests raise events, place objects or call the bound links directly and read the result. The
 * set-up comes first each time, because the services, defaults and links used afterwards are
 * expected to be bound by it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "bootstrap/Bootstrap.h"
#include "combat/movers/CombatMoverMath.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/control/IGroundDepthStretch.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace {

// Taken from the source tree through a build definition, so the tests do not depend on the
// directory they are run from.
const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

}  // namespace

// A match's kills reach the local player's lifetime kills and deaths through the composition root.
TEST(PlayerStatisticsWiring, MatchKillsCountTheLocalPlayersKillsAndDeaths) {
    using Quillory::Match::PlayerBaseEntity;
    using Quillory::Match::PlayerStatistics;
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    std::map<std::string, int32_t> values;
    auto& links = PlayerStatistics::GetLinks();
    // A key never written gives nullopt, which keeps "nothing stored" apart from a stored 0.
    links.read = [&](const std::string& key) -> std::optional<int32_t> {
        const auto it = values.find(key);
        return it == values.end() ? std::nullopt : std::optional<int32_t>(it->second);
    };
    // Reads and writes go to the local map, so the counts start from nothing and can be inspected
    // by key.
    links.write = [&](const std::string& key, int32_t value) { values[key] = value; };

    auto* me = tw.world().CreateGameObject("Me")->AddComponent<PlayerBaseEntity>();
    // Only this player is marked local; the statistics must ignore kills in which it is neither
    // killer nor victim.
    me->MarkLocalPlayer(true);
    auto* enemy = tw.world().CreateGameObject("Enemy")->AddComponent<PlayerBaseEntity>();
    auto* other = tw.world().CreateGameObject("Other")->AddComponent<PlayerBaseEntity>();
    auto& killed = PlayerBaseEntity::S().AnyPlayerKilled;

    // The arguments are the victim, then the killer.
    killed.Raise(enemy, me);       // the local player's kill
    killed.Raise(enemy, me);
    killed.Raise(me, enemy);       // killed by a player
    killed.Raise(me, nullptr);     // not by a player: no death counted
    killed.Raise(enemy, other);    // two others
    // Of the five events the first two count as kills and the third as a death; the last two
    // change neither, so the ratio below is 2 / 1 = 2.
    EXPECT_EQ(values["k"], 2);
    EXPECT_EQ(values["dt"], 1);
    EXPECT_FLOAT_EQ(PlayerStatistics::KillDeathRatio(), 2.0f);
}

// The local player's stick is stretched along the screen's depth as the world is.
TEST(PlayerControllerWiring, TheStickDirectionFollowsTheWorldsAspect) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    auto& services = Engine::Services::Of(tw.world());
    ASSERT_TRUE(services.IsBound<Quillory::Match::IGroundDepthStretch>());
    const auto& stretch = services.Get<Quillory::Match::IGroundDepthStretch>();
    // Set after the service was fetched, so the checks also show that the factor is read at each
    // call and not fixed when the service is bound.
    CombatConstructionSystem::CombatMoverMath::WorldAspectFactor() = 1.5f;
    // Depth is multiplied by the factor, 1 * 1.5 = 1.5, while a sideways direction keeps its
    // length.
    EXPECT_NEAR(stretch.Stretch(glm::vec3(0, 0, 1)).z, 1.5f, 1e-5f);
    EXPECT_NEAR(stretch.Stretch(glm::vec3(1, 0, 0)).x, 1.0f, 1e-5f);
    // A stick at rest must stay exactly zero, hence no tolerance here.
    EXPECT_EQ(stretch.Stretch(glm::vec3(0)), glm::vec3(0));
}

// The local player's aim takes only players that its camera shows.
TEST(PlayerTargetFindWiring, APlayerOutsideTheCamerasViewIsNoTarget) {
    using namespace Quillory::Match;
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    const auto& inView = PlayerTargetFindController::S().defaults.isInCameraView;
    ASSERT_TRUE(inView);
    // An orthographic camera at the origin looking along +z, 6.2 units either side.
    Engine::GameObject* rig = tw.world().CreateGameObject("PlayerCamera");
    auto* camera = rig->AddComponent<Render::Camera>();
    rig->AddComponent<PlayerCameraController>();
    camera->SetOrthographic(true);
    // The size is half the view's height: 6.2 * 1920 / 1080 is about 11.02, and a portrait view of
    // 1080 by 1920 then has a half width of 11.02 * 1080 / 1920 = 6.2.
    camera->SetOrthographicSize(6.2f * 1920.0f / 1080.0f);

    Engine::GameObject* go = tw.world().CreateGameObject("Enemy");
    auto* enemy = go->AddComponent<PlayerBaseEntity>();
    // The view hangs under the enemy and the model under the view, so moving the enemy alone
    // carries the renderer along.
    auto* view = tw.world().CreateGameObject("View", go->transform())->AddComponent<PlayerCharacterView>();
    auto* model = tw.world().CreateGameObject("Model", view->transform())->AddComponent<Render::MeshRenderer>();
    view->playerMainRenderers.push_back(model);
    enemy->characterView = view;
    struct Case {
        float x;
        bool seen;
    } cases[] = {{0, true}, {6, true}, {8, false}, {-8, false}};
    // At depth 9 all are in front of the camera, and only x decides: 6 lies within the 6.2 limit,
    // while 8 and -8 lie beyond it on either side.
    for (const auto& c : cases) {
        go->transform()->SetPosition({c.x, 0, 9});
        EXPECT_EQ(inView(enemy), c.seen) << c.x;
    }
}

// The connection manager remembers the room's mode with the room and gives it back to a rejoin.
TEST(RoomModeWiring, TheJoinedModeIsRememberedAndRestoredForAGemGrabRejoin) {
    using Quillory::Modes::GameModeSlotInfo;
    using Quillory::Modes::GlobalGameModeInfo;
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), kAssets);
    const auto& links = Quillory::Match::PhotonConnectionManager::S().links;
    ASSERT_TRUE(links.currentModeInfo && links.setGemsGrabSelection);
    // With no mode selected the link gives no value, so there is nothing to remember with the
    // room.
    EXPECT_FALSE(links.currentModeInfo().has_value());
    auto info = std::make_shared<GameModeSlotInfo>();
    info->GameMode = Quillory::Match::GameMode::GemsGrab;
    info->Map = "GemsGrab_crystal_yard";
    info->TeamSize = 3;
    GlobalGameModeInfo::SetCommonSelection(info);
    const auto text = links.currentModeInfo();
    ASSERT_TRUE(text.has_value());
    // Cleared after the text was taken, so the selection found below can only have been rebuilt
    // from that text.
    GlobalGameModeInfo::SetCommonSelection(nullptr);
    links.setGemsGrabSelection(*text);
    const auto restored = GlobalGameModeInfo::Selection();
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GameMode, Quillory::Match::GameMode::GemsGrab);
    EXPECT_EQ(restored->Map, "GemsGrab_crystal_yard");
    EXPECT_EQ(restored->TeamSize, 3);
    links.setGemsGrabSelection("{\"tcn\": \"three\"}");  // unreadable: logged, the selection kept
    EXPECT_TRUE(tw.HasLineContaining("stored mode information unreadable"));
    // The map from the earlier restore is still there, so the failed read neither cleared nor
    // replaced the selection.
    EXPECT_EQ(GlobalGameModeInfo::Selection()->Map, "GemsGrab_crystal_yard");
}
