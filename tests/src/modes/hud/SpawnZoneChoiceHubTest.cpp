#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "HudFixture.h"
#include "match/controls/JoyctickBlockWindow.h"
#include "match/scene/GameController.h"
#include "matchbase/IRandomDraw.h"
#include "modes/hud/SpawnZoneButton.h"
#include "modes/hud/SpawnZoneChoiceService.h"
#include "platform/engine/Services.h"
#include "modes/hud/SpawnSideSelector.h"

using namespace Quillory::Hud;
using Quillory::Match::GameController;

namespace {

// The spawn-zone screen as the training map ships it.
Engine::Json ShippedSpawnZones() {
    std::ifstream in(std::filesystem::path(QUIL_SOURCE_DIR) / "assets/scenes/Tutorial_battle.json");
    const auto scene = Engine::Json::parse(in);
    for (const auto& o : scene.at("objects")) {
        if (o.value("name", "") == "SpawnZones") return o;
    }
    return {};
}

// The screen's own spawn-zone choice with the option on, noting who was made the chooser.
struct Choice : SpawnZoneChoiceService {
    explicit Choice(std::optional<bool>& m) : main(m) {}
    bool SpecificSpawnOption() override { return true; }
    void SetMainChooser(bool m) override {
        main = m;
        SpawnZoneChoiceService::SetMainChooser(m);
    }
    std::optional<bool>& main;
};

struct Draw : Quillory::Match::IRandomDraw {
    float Random01() override { return 0.25f; }
};

// Clients with the match controller and the spawn-zone screen, joined in order; client 0 owns
// the room. Teams: "a1", "a2" in 1, "b1", "b2" in 2, a late "c1" in 3.
struct ZoneRig {
    Testing::HudRig r{5};
    std::vector<SpecificSpawnSelector*> selectors;
    std::vector<int> testBots = std::vector<int>(5, 0);
    std::vector<std::optional<bool>> main = std::vector<std::optional<bool>>(5);

    // The match scene of client i: its controller and the spawn-zone screen.
    void Scene(size_t i) {
        r.rig.On(i, [&] {
            auto& w = r.rig.hub.World(i).world();
            auto* go = w.CreateGameObject("GameController");
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(1);
            auto& services = Engine::Services::Of(w);
            services.Bind<Quillory::Match::ISpawnZoneChoice>(std::make_shared<Choice>(main[i]));
            services.Bind<Quillory::Match::IRandomDraw>(std::make_shared<Draw>());
            go->AddComponent<GameController>();
            auto& d = w.Statics<SpecificSpawnSelector>().defaults;
            d.enteredAsNewGame = [] { return false; };
            d.spawnTestBots = [this, i] { ++testBots[i]; };
            auto* zones = Engine::Resources::Current().Instantiate(ShippedSpawnZones(), nullptr, "SpawnZones");
            selectors.push_back(zones->GetComponent<SpecificSpawnSelector>());
        });
    }
    void AliveTeams(size_t i) {
        r.rig.On(i, [&] {
            for (int32_t t = 1; t <= 3; ++t) r.modes[i]->UpdateAliveTeams(t, "p" + std::to_string(t), false);
        });
    }
    // The players join first and the match scenes start once the room is full, as after matchmaking.
    void Start(const std::vector<std::pair<int32_t, std::string>>& players) {
        for (size_t i = 0; i < players.size(); ++i) r.Join(i, players[i].first, players[i].second);
        for (size_t i = 0; i < players.size(); ++i) Scene(i);
        for (size_t i = 0; i < players.size(); ++i) AliveTeams(i);
        r.rig.hub.Step(4);
    }
    SpawnZoneButton* Zone(size_t client, int32_t zone) { return selectors.at(client)->Zone(zone); }
    size_t MainOfTeam(size_t x, size_t y) { return main[x] == true ? x : y; }
    void Click(size_t client, int32_t zone) {
        r.rig.On(client, [&] { Zone(client, zone)->OnClick(); });
        r.rig.hub.Step(3);
    }
};

TEST(SpawnZoneChoice, OneChooserPerTeamClaimsForTheTeamAndLateTeamsAndBotsGetTheRest) {
    ZoneRig z;
    const char* ids[] = {"a1", "a2", "b1", "b2"};
    z.Start({{1, "a1"}, {1, "a2"}, {2, "b1"}, {2, "b2"}});
    ASSERT_EQ(z.selectors.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(z.main[i].has_value()) << "client " << i << " learnt its role";
        EXPECT_TRUE(z.selectors[i]->roleAssigned);
    }
    EXPECT_NE(*z.main[0], *z.main[1]) << "one main chooser in team 1";
    EXPECT_NE(*z.main[2], *z.main[3]) << "one main chooser in team 2";
    // The open screen holds the movement stick, the player's and the autopilot's alike.
    const auto stickBlocked = [&](size_t i) {
        bool on = false;
        z.r.rig.On(i, [&] { on = Quillory::Match::JoyctickBlockWindow::IsAnyOpen(); });
        return on;
    };
    EXPECT_FALSE(stickBlocked(0)) << "the screen is not shown yet";
    for (size_t i = 0; i < 4; ++i) z.r.rig.On(i, [&] { z.selectors[i]->Show(); });
    // The screen covers the match (the stick under it) from its opening to the landing.
    EXPECT_TRUE(stickBlocked(0));
    const size_t chooserA = z.MainOfTeam(0, 1), otherA = chooserA == 0 ? 1 : 0;
    EXPECT_EQ(z.selectors[chooserA]->roleLabel->text(), "Ты главный по выбору спавна!");
    EXPECT_EQ(z.selectors[otherA]->roleLabel->text(), "Твой союзник выбирает точку");

    // The teammate's click does nothing; the chooser's claims zone 1 for both, on every client.
    z.Click(otherA, 0);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(z.Zone(i, 0)->IsFree());
    z.Click(chooserA, 1);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(z.Zone(i, 1)->IsFree()) << i;
        EXPECT_EQ(z.Zone(i, 1)->charactersNames.firstPlayerNick, ids[chooserA]);
        EXPECT_EQ(z.Zone(i, 1)->charactersNames.secondPlayerNick, ids[otherA]);
    }
    EXPECT_EQ(z.selectors[0]->chosenSpawnPointIndex, 1);
    EXPECT_EQ(z.selectors[1]->chosenSpawnPointIndex, 1);
    EXPECT_EQ(z.selectors[2]->chosenSpawnPointIndex, -1);
    EXPECT_EQ(z.selectors[2]->countTeamsSelectedSpawn->text(), "1/3 комнад готово");
    // A second pick moves the team: zone 1 is free again everywhere.
    z.Click(chooserA, 2);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(z.Zone(i, 1)->IsFree()) << i;
        EXPECT_FALSE(z.Zone(i, 2)->IsFree()) << i;
    }
    EXPECT_EQ(z.selectors[otherA]->chosenSpawnPointIndex, 2);
    // Team 2's chooser tries the taken zone: nothing changes.
    const size_t chooserB = z.MainOfTeam(2, 3);
    z.Click(chooserB, 2);
    EXPECT_EQ(z.Zone(3, 2)->charactersNames.firstPlayerNick, ids[chooserA]);

    // A late joiner replays every claim in order.
    z.Scene(4);
    z.r.Join(4, 3, "c1");
    z.AliveTeams(4);
    z.r.rig.hub.Step(4);
    ASSERT_EQ(z.selectors.size(), 5u);
    EXPECT_TRUE(z.Zone(4, 1)->IsFree());
    EXPECT_EQ(z.Zone(4, 2)->charactersNames.firstPlayerNick, ids[chooserA]);
    z.r.rig.On(4, [&] { z.selectors[4]->Show(); });

    // 15 seconds of choice, then the owner places the teams without a zone and 5 seconds later
    // the screen closes; the test bots start on every client after the choice.
    z.r.Seconds(14.5);
    EXPECT_FALSE(z.selectors[0]->choiceClosed);
    EXPECT_EQ(z.testBots[0], 0);
    z.r.Seconds(1.0);
    EXPECT_TRUE(z.selectors[0]->choiceClosed);
    EXPECT_EQ(z.selectors[0]->roleLabel->text(), "ОЖИДАНИЕ ВЫСАДКИ!");
    EXPECT_EQ(z.testBots[0], 1);
    z.r.rig.hub.Step(3);
    // Free zones then: 0, 1, 3; team 2 (first left) takes the second, team 3 the first.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(z.Zone(i, 1)->charactersNames.firstPlayerNick, "b1") << i;
        EXPECT_EQ(z.Zone(i, 1)->charactersNames.secondPlayerNick, "b2") << i;
        EXPECT_EQ(z.Zone(i, 0)->charactersNames.firstPlayerNick, "c1") << i;
        EXPECT_EQ(z.Zone(i, 0)->charactersNames.secondPlayerNick, "") << i;
    }
    EXPECT_EQ(z.selectors[2]->chosenSpawnPointIndex, 1) << "the placed team learns it by the same message";
    EXPECT_EQ(z.selectors[4]->chosenSpawnPointIndex, 0);
    EXPECT_EQ(z.selectors[0]->freeZoneIndices, std::vector<int32_t>{3}) << "kept for the bots";
    EXPECT_TRUE(z.selectors[1]->freeZoneIndices.empty()) << "only the room owner keeps them";
    z.r.rig.On(0, [&] {
        (void)z.selectors[0]->TakeNextSpawnPoint();
        EXPECT_TRUE(z.selectors[0]->freeZoneIndices.empty());
        EXPECT_EQ(z.selectors[0]->TakeNextSpawnPoint(), nullptr) << "none left: no point, no crash";
    });
    EXPECT_TRUE(z.selectors[0]->IsShown());
    EXPECT_TRUE(stickBlocked(1)) << "the landing count-down runs";
    z.r.Seconds(5.1);
    for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(z.selectors[i]->IsShown()) << i;
    EXPECT_FALSE(stickBlocked(1)) << "landed";
    EXPECT_TRUE(z.r.rig.hub.World(0).HasLine("CLOSE SPAWNS!"));
}

// A zone message from a player for somebody else's team is dropped; its own claim is taken.
TEST(SpawnZoneChoice, OnlyTheRoomOwnerOrTheChoosingPlayerCanClaimAZone) {
    ZoneRig z;
    z.Start({{1, "a1"}, {2, "b1"}});
    for (size_t i = 0; i < 2; ++i) z.r.rig.On(i, [&] { z.selectors[i]->Show(); });
    z.r.rig.On(1, [&] { GameController::Instance()->SendSynchColor(0, "a1", ""); });
    z.r.rig.hub.Step(3);
    EXPECT_TRUE(z.Zone(0, 0)->IsFree());
    EXPECT_TRUE(z.r.rig.hub.World(0).HasLineContaining("nor from the choosing player"));
    z.r.rig.On(1, [&] { GameController::Instance()->SendSynchColor(3, "b1", ""); });
    z.r.rig.hub.Step(3);
    EXPECT_FALSE(z.Zone(0, 3)->IsFree());
    EXPECT_EQ(z.selectors[0]->chosenSpawnPointIndex, -1);
    EXPECT_EQ(z.selectors[1]->chosenSpawnPointIndex, 3);
}

// Five solo teams for four zones: the owner places the four it can, the fifth lands where the
// spawn system puts it, logged, and no bot zone is left.
TEST(SpawnZoneChoice, MoreTeamsThanZonesPlacesWhatExistsAndTheRestLandsWithoutAZone) {
    ZoneRig z;
    z.Start({{1, "t1"}, {2, "t2"}, {3, "t3"}, {4, "t4"}, {5, "t5"}});
    for (size_t i = 0; i < 5; ++i) z.r.rig.On(i, [&] { z.selectors[i]->Show(); });
    z.r.Seconds(15.5);
    z.r.rig.hub.Step(3);
    EXPECT_EQ(z.selectors[0]->chosenSpawnPointIndex, -1) << "the first team left would take the fifth free zone";
    for (size_t i = 1; i < 5; ++i) EXPECT_GE(z.selectors[i]->chosenSpawnPointIndex, 0) << i;
    EXPECT_TRUE(z.selectors[0]->freeZoneIndices.empty());
    EXPECT_TRUE(z.r.rig.hub.World(0).HasLineContaining("no spawn zone left for the team of t1"));
    z.r.rig.On(0, [&] {
        EXPECT_TRUE(z.selectors[0]->LandWithoutZone());
    });
    z.r.rig.On(1, [&] { EXPECT_FALSE(z.selectors[1]->LandWithoutZone()) << "a placed team lands on its zone"; });
    EXPECT_TRUE(z.r.rig.hub.World(0).HasLineContaining("no spawn zone for the local team"));
}

// Players who are not the room owner turn hostile and send zone claims with the public realtime
// client only: a claim counts only from its team's main chooser, for players of its own team, and
// only while the choice is open; each refusal is logged on every client.
TEST(SpawnZoneChoice, AClaimCountsOnlyFromItsTeamsChooserForItsOwnTeamWhileTheChoiceIsOpen) {
    ZoneRig z;
    // Client 0 owns the room (its word is the match rules'); the others are ordinary players.
    z.Start({{1, "a1"}, {2, "b1"}, {2, "b2"}, {3, "c1"}});
    for (size_t i = 0; i < 4; ++i) z.r.rig.On(i, [&] { z.selectors[i]->Show(); });
    const size_t chooserB = z.MainOfTeam(1, 2), otherB = chooserB == 1 ? 2 : 1;
    const std::string chooserId = chooserB == 1 ? "b1" : "b2", otherId = chooserB == 1 ? "b2" : "b1";
    auto claim = [&](size_t from, int32_t zone, const std::string& first, const std::string& second) {
        for (size_t i = 0; i < 4; ++i) z.r.rig.hub.World(i).ClearLogs();
        z.r.rig.On(from, [&] { GameController::Instance()->SendSynchColor(zone, first, second); });
        z.r.rig.hub.Step(3);
    };
    struct Row {
        const char* what;
        size_t from;
        std::string first, second;
        const char* refusal;
    };
    const Row rows[] = {
        {"the team's other player, for itself", otherB, otherId, chooserId, "not its team's main chooser"},
        {"the team's other player, alone", otherB, otherId, "", "not its team's main chooser"},
        {"the chooser naming another team's player", chooserB, chooserId, "a1", "outside the sender's team"},
        {"a player alone in its team naming another team's player", 3, "c1", otherId, "outside the sender's team"},
        {"a player naming itself second", 3, "c1", "c1", "outside the sender's team"},
        {"a claim in another player's name", 3, "a1", "", "nor from the choosing player"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        claim(row.from, 0, row.first, row.second);
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_TRUE(z.Zone(i, 0)->IsFree()) << i;
            EXPECT_EQ(z.selectors[i]->chosenSpawnPointIndex, -1) << i;
            EXPECT_TRUE(z.r.rig.hub.World(i).HasLineContaining(row.refusal)) << i;
        }
    }
    // The chooser's own claim for its team is taken everywhere.
    claim(chooserB, 2, chooserId, otherId);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(z.Zone(i, 2)->charactersNames.secondPlayerNick, otherId) << i;

    // Once the choice closes, the owner places the teams left; a chooser's claim comes too late.
    z.r.Seconds(15.5);
    z.r.rig.hub.Step(3);
    ASSERT_TRUE(z.selectors[1]->choiceClosed);
    int32_t freeZone = -1;
    for (int32_t zone = 0; zone < 4 && freeZone < 0; ++zone) freeZone = z.Zone(0, zone)->IsFree() ? zone : -1;
    ASSERT_GE(freeZone, 0) << "three teams, four zones";
    claim(chooserB, freeZone, chooserId, otherId);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(z.Zone(i, freeZone)->IsFree()) << i;
        EXPECT_EQ(z.Zone(i, 2)->charactersNames.firstPlayerNick, chooserId) << i;
        EXPECT_TRUE(z.r.rig.hub.World(i).HasLineContaining("after the choice closed")) << i;
    }
}

}  // namespace
