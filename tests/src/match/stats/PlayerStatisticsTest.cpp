/*
 * Exercises the match statistics through their replaceable links: storage becomes a map, and
 * writes, batch marks and analytics names go into one log, so an expected list checks order as
 * well as content. Later tests raise the inventory and slot events after Init to see what the
 * statistics pass on. The last test is separate and fills a player table row from a realtime
 * player's published properties.
 */
#include <gtest/gtest.h>

#include <map>

#include "match/room/RealtimePlayerProperties.h"
#include "match/stats/PlayerStatistics.h"
#include "match/stats/PlayerTableItem.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimePlayer.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/PlayerStatisticsSlot.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using S = PlayerStatistics;
using Quillory::ProgressOperation;

namespace {

class PlayerStatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reference matters: the links are shared state behind the static functions, and
        // changes to a copy would not reach them. The lambdas hold this fixture, so SetUp replaces
        // all six for each test.
        auto& l = S::GetLinks();
        // A missing key reads as nullopt and not as 0. That lets the statistics tell a value that
        // was not stored from a stored zero and use a default, such as -2 for ReviewState.
        l.read = [this](const std::string& k) -> std::optional<int32_t> {
            auto it = values.find(k);
            return it == values.end() ? std::nullopt : std::optional<int32_t>(it->second);
        };
        // Stores before logging, so a later read sees the new value, and a write of 120 to t
        // appears as "t=120".
        l.write = [this](const std::string& k, int32_t v) {
            values[k] = v;
            log.push_back(k + "=" + std::to_string(v));
        };
        l.beginBatch = [this](ProgressOperation op) { log.push_back("begin " + std::to_string(int(op))); };
        l.endBatch = [this] { log.push_back("end"); };
        l.analyticsEvent = [this](const std::string& n) { log.push_back(n); };
        l.currentTrophies = [this] { return trophies; };
    }
    Testing::TestWorld tw;
    std::map<std::string, int32_t> values;
    std::vector<std::string> log;
    int32_t trophies = 120;
};

TEST_F(PlayerStatisticsTest, MatchEndsCountInTheirBatches) {
    struct Case {
        MatchResult result;
        GameMode mode;
        std::string scene;
        std::vector<std::string> want;
    };
    // A counted match gives two batches: 39 with the event and bt, then 8 with b and the result's
    // own counter. A draw raises b alone, training stops after the first batch, and the tutorial
    // leaves no trace.
    const std::vector<Case> cases = {
        {MatchResult::Victory, GameMode::GemsGrab, "Match",
         {"begin 39", "EndMatch_1", "bt=1", "end", "begin 8", "b=1", "v=1", "end"}},
        {MatchResult::Draw, GameMode::BattleRoyale, "Match",
         {"begin 39", "EndMatch_1", "bt=1", "end", "begin 8", "b=1", "end"}},
        {MatchResult::Defeat, GameMode::BattleRoyaleTraining, "Match", {"begin 39", "EndMatch_1", "bt=1", "end"}},
        {MatchResult::Victory, GameMode::FirstStepsTutorial, "Tutorial", {}},
    };
    for (const auto& c : cases) {
        // The counters live in values, so without this the second case would expect EndMatch_2 and
        // bt=2.
        values.clear();
        log.clear();
        S::OnMatchReward(c.result, c.mode, c.scene);
        EXPECT_EQ(log, c.want);
    }
}

TEST_F(PlayerStatisticsTest, OnlySevenEndMatchEventsAreSent) {
    std::vector<std::string> events;
    S::GetLinks().analyticsEvent = [&](const std::string& n) { events.push_back(n); };
    // Nine matches run past the limit of seven events, while bt and d go on counting to 9.
    for (int i = 0; i < 9; ++i) S::OnMatchReward(MatchResult::Defeat, GameMode::GemsGrab, "Match");
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(events.back(), "EndMatch_7");
    EXPECT_EQ(values["bt"], 9);
    EXPECT_EQ(values["d"], 9);
}

TEST_F(PlayerStatisticsTest, KillsDeathsAndRatios) {
    struct Kill {
        bool byPlayer, killerLocal, victimLocal;
    };
    // In the order byPlayer, killerLocal, victimLocal: three kills by the local player, one local
    // death not caused by a player, and one kill between others. Just the first three change a
    // counter.
    for (const Kill& k : std::vector<Kill>{{true, true, false}, {true, true, false}, {true, true, false},
                                           {false, false, true}, {true, false, false}}) {
        S::OnPlayerKilled(k.byPlayer, k.killerLocal, k.victimLocal);
    }
    EXPECT_EQ(S::Get(S::Kills), 3);
    EXPECT_EQ(S::Get(S::Deaths), 0);
    EXPECT_EQ(S::KillDeathRatio(), 3.0f);  // no deaths: the kill count
    S::OnPlayerKilled(true, false, true);
    S::OnPlayerKilled(true, false, true);
    // Two deaths at the hands of a player now count, so 3 kills / 2 deaths = 1.5.
    EXPECT_FLOAT_EQ(S::KillDeathRatio(), 1.5f);
    values["v"] = 1;
    values["b"] = 3;
    // One win in three battles is 0.3333, and the rate comes back with two decimals.
    EXPECT_FLOAT_EQ(S::WinRate(), 0.33f);
    EXPECT_EQ(S::RatioText(-1.0f), "--");
    EXPECT_EQ(S::RatioText(1.5f), "1.5");
}

TEST_F(PlayerStatisticsTest, DefaultsAndTheirWrites) {
    EXPECT_EQ(S::Get(S::ReviewState), -2);
    EXPECT_EQ(S::Get(S::Kills), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(S::Get(S::Trophies), 120);  // the current trophies, written down
    EXPECT_EQ(log, (std::vector<std::string>{"t=120"}));
    log.clear();
    // 110 is below the stored 120, so neither t nor st takes it. st gets its first value of 120,
    // and 130 then raises both.
    S::OnTrophiesChanged(110);
    S::OnTrophiesChanged(130);
    EXPECT_EQ(log, (std::vector<std::string>{"st=120", "t=130", "st=130"}));
    log.clear();
    S::SetBattlePassFlag(0);  // the default 0 is written; no change after it
    S::SetBattlePassFlag(1);
    S::SetBattlePassFlag(1);
    EXPECT_EQ(log, (std::vector<std::string>{"fbp=0", "fbp=1"}));
    log.clear();
    S::OnSelectedCharacterChanged("Tank");
    S::OnSelectedCharacterChanged("DaMaGeR");
    EXPECT_EQ(log, (std::vector<std::string>{"ssc=1"}));
}

}  // namespace

namespace {

TEST_F(PlayerStatisticsTest, InitFollowsTrophyItemChangesAndTheSlotsChangeReportOnce) {
    int changed = 0;
    S::Changed().Add([&] { ++changed; }).Detach();
    S::Init();
    S::Init();  // a second call subscribes nothing more
    // Has to change before the event is raised: the item carries an id, while the count comes from
    // the currentTrophies link.
    trophies = 150;
    Quillory::InventoryManager::Instance().ItemChanged.Raise(Quillory::ItemParams::Create(3003));
    EXPECT_EQ(log, (std::vector<std::string>{"t=150", "st=150"}));
    log.clear();
    // If the handler ignored the item's id, this 900 would show up in the log.
    trophies = 900;
    Quillory::InventoryManager::Instance().ItemChanged.Raise(Quillory::ItemParams::Create(7003));  // a cat's trophies
    Quillory::InventoryManager::Instance().ItemChanged.Raise(nullptr);
    EXPECT_TRUE(log.empty());
    Quillory::PlayerStatisticsSlot::StatisticsChanged().Raise();
    // A second subscription from the repeated Init would make this 2.
    EXPECT_EQ(changed, 1);
}

}  // namespace

namespace {

TEST(PlayerTableItem, FillsFromThePublishedPropertiesOnlyOnceACharacterIsKnown) {
    Testing::TestWorld tw;
    auto* go = tw.world().CreateGameObject("Row");
    auto* row = go->AddComponent<PlayerTableItem>();
    row->CharacterIcon = go->AddComponent<Gui::Sprite>();
    row->playerName = tw.world().CreateGameObject("Name")->AddComponent<Gui::Label>();
    row->brTeam = tw.world().CreateGameObject("Team")->AddComponent<Gui::Label>();
    row->iconOf = [](const std::string& id) { return "icon_" + id; };
    Realtime::RealtimePlayer p;
    p.nickName = "Ann";
    // The nickname is already set, so an empty label shows that Fill stops before writing anything
    // when the character is missing.
    row->Fill(p);  // no character yet
    EXPECT_EQ(row->playerName->text(), "");
    struct Case {
        bool local;
        Gui::Color colour;
    };
    // The local player's name is white and another player's is grey. Comparing the red channel is
    // enough to tell the two apart.
    for (const Case& c : std::vector<Case>{{true, Gui::Color::White()}, {false, Gui::Color::Grey()}}) {
        p.isLocal = c.local;
        p.properties.Set(RealtimePlayerProperties::CharacterKey, std::string("cat7"));
        p.properties.Set(RealtimePlayerProperties::TeamKey, uint8_t{2});
        row->Fill(p);
        EXPECT_EQ(row->playerName->text(), "Ann");
        EXPECT_EQ(row->playerName->color().r, c.colour.r);
        EXPECT_EQ(row->CharacterIcon->spriteName(), "icon_cat7");
        EXPECT_EQ(row->brTeam->text(), "2");
    }
}

}  // namespace
