#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchClients.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/BadConnectionControllerUI.h"
#include "match/scene/GameController.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "net/config/ConfigSystem.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

constexpr const char* kMap = "GemsGrab_crystal_yard";
const char* const kUsers[] = {"la", "lb"};

// The bad-connection document as the game server serves it: the window switched on, the shipped
// thresholds (milliseconds of silence) and a level shown once it held for 5 s.
void ServeBadConnection() {
    const std::string val = R"({"parameters":{"enable":1,"firstLevel":300,"fixFirstLevel":200,"secondLevel":600,)"
                            R"("fixSecondLevel":400,"timeBeforeChangeLevel":5,"mmTimeout":30}})";
    Engine::Json payload = {{Quillory::ConfigSystem::GetConfigName(Quillory::ConfigId::BadConnection),
                             {{"val", val}, {"hash", "served"}}}};
    Quillory::ConfigSystem::Instance().OnConfigInfo(&payload);
}

// What client 0's window shows: its level, its two object lists, and the hold on its player.
struct Seen {
    int32_t level = -1;
    bool warning = false, hold = false, locked = false, shotBlocked = false;
};

Seen Look() {
    Seen s;
    const auto* ui = BadConnectionControllerUI::Instance();
    if (!ui) return s;
    s.level = ui->ShownLevel();
    for (const auto& o : ui->blockObjectsFirstLevel) s.warning = s.warning || (o.Get() && o.Get()->activeSelf());
    for (const auto& o : ui->blockObjectsSecondLevel) s.hold = s.hold || (o.Get() && o.Get()->activeSelf());
    const auto* gc = GameController::Instance();
    if (PlayerBaseEntity* me = gc ? gc->LocalPlayer() : nullptr) {
        s.locked = me->IsInputLocked();
        s.shotBlocked = me->IsShootBlockedByConnection();
    }
    return s;
}

// Two players enter the shipped gems-grab map on the realtime service with its room plugin; the
// first one's link then chokes (its packets reach the room in bursts almost a second apart). The room
// plugin judges the silences against the served thresholds, and once the worst level held for the
// served wait the player sees the window's warning and hold, and stands without shooting; when the
// link recovers and the good level held as long, all of it lifts.
TEST(BadConnectionRoad, AChokedLinkShowsTheWindowAndHoldsThePlayerUntilItRecovers) {
    Testing::MatchClients match(Testing::MatchClients::MatchPluginArgs());
    ASSERT_TRUE(match.Ready());
    match.Add(2, [&](size_t, Engine::World&) { Testing::MatchClients::UseStats(Testing::MatchClients::DuelStats()); });
    ASSERT_EQ(match.Count(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        Engine::World::Scope s(match.World(i).world());
        const auto entry = Testing::MatchClients::ShippedMode("GemsGrab");
        ASSERT_NE(entry, nullptr);
        Quillory::Modes::GlobalGameModeInfo::SetGemsGrabSelection(entry);
        // Served to the signed-in player, whose store keeps it.
        Quillory::MyPlayerInfo::SetPlayerId(kUsers[i]);
        ServeBadConnection();
    }
    const std::vector<std::string> players(std::begin(kUsers), std::end(kUsers));
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(match.JoinNewGame(i, "lag-road", static_cast<int32_t>(i) + 1, kUsers[i], players, kMap));
    }
    ASSERT_TRUE(match.Await([&] {
        return match.Every([&](size_t) {
            auto* c = GameController::Instance();
            return c && GameController::S().RoundStarted && c->LocalPlayer() &&
                   Quillory::Modes::GemsGrabGameModeController::GgInstance();
        });
    }, std::chrono::seconds(90)));
    {
        Engine::World::Scope s(match.World(0).world());
        const auto* ui = BadConnectionControllerUI::Instance();
        ASSERT_NE(ui, nullptr) << "the match interface carries the window";
        EXPECT_TRUE(ui->Enabled()) << Quillory::ConfigSystem::GetConfigJson(Quillory::ConfigId::BadConnection);
        const Seen calm = Look();
        EXPECT_EQ(calm.level, 0);
        EXPECT_FALSE(calm.warning || calm.hold || calm.locked || calm.shotBlocked);
        // Nobody stands still: the player is kept alive through the test's own wait.
        GameController::Instance()->LocalPlayer()->SetImmortal(true);
    }

    const int32_t actor = match.Client(0).LocalActor();
    ASSERT_TRUE(match.Service()
                    .Dev("choke", {{"room", "lag-road"}, {"actor", actor}, {"holdMs", 900}, {"forMs", 25000}})
                    .value("ok", false));
    Seen bad;
    ASSERT_TRUE(match.Await([&] {
        Engine::World::Scope s(match.World(0).world());
        bad = Look();
        return bad.level == 2;
    }, std::chrono::seconds(40))) << "shown level " << bad.level;
    EXPECT_TRUE(bad.warning);
    EXPECT_TRUE(bad.hold);
    EXPECT_TRUE(bad.locked);
    EXPECT_TRUE(bad.shotBlocked);
    {
        // The other player's window stays calm.
        Engine::World::Scope s(match.World(1).world());
        EXPECT_EQ(Look().level, 0);
    }

    Seen good;
    ASSERT_TRUE(match.Await([&] {
        Engine::World::Scope s(match.World(0).world());
        good = Look();
        return good.level == 0;
    }, std::chrono::seconds(60))) << "shown level " << good.level;
    EXPECT_FALSE(good.warning || good.hold || good.locked || good.shotBlocked);
    EXPECT_TRUE(match.World(0).HasLine("[BadConnection] the connection warning shows level 2"));
}

}  // namespace
