/*
 * Plays an offline battle-royale room against the plugin's local counterpart and checks its
 * answers. A call sent from a view goes through the relay to the counterpart's HandleRemoteCall,
 * and the replies land in the logged views, where Got picks them out by code. Tests that play a
 * round fill teams first, then send the ready reports that start it, then kills, revives or
 * collections. Replies are read straight after the send, without a step; only production by the
 * generators waits for the clock.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../match/room/MatchRealtimeFixture.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/room/OfflineServerRelay.h"
#include "match/room/ServerClock.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/BaseGameModeController.h"
#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "platform/engine/Json.h"
#include "platform/realtime/RealtimeClient.h"

using namespace MatchTesting;
using namespace PluginGameMode;
using Quillory::Match::Code;
using Quillory::Match::GameMode;
using Quillory::Match::OfflineServerRelay;
using Quillory::Match::PickableType;
using Quillory::Match::ServerClock;
using C = Quillory::Match::RealtimeRpcCode;
using Realtime::RealtimeArgs;
using Realtime::RealtimeList;
using Realtime::RealtimeTarget;

namespace {

// An offline battle-royale room as the match scene sets it up: the relay hands the plugin's calls
// to the counterpart, whose answers reach logged views of the mode (1), the generators (3) and
// the pickable manager (4).
class PluginCounterpartTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw.world().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
        client.SetOfflineMode(true);
        ASSERT_TRUE(client.JoinRandomRoom());
        modeView.gameObject()->AddComponent<Quillory::Modes::BaseGameModeController>();
        OfflineServerRelay::Links links;
        links.currentMode = [] { return GameMode::BattleRoyaleTraining; };
        links.handleCallToPlugin = [this](uint8_t code, const RealtimeArgs& args) {
            // The relay begins before the counterpart exists, so a call in between finds a null
            // pointer and is dropped.
            if (plugin) plugin->HandleRemoteCall(code, args);
        };
        relay = std::make_unique<OfflineServerRelay>(client, links);
        relay->Begin();
        auto* go = tw.world().CreateGameObject("GameController");
        // The object stays inactive until the relay and teamOf links are set, so the component
        // does not come to life without them.
        go->SetActive(false);
        plugin = go->AddComponent<BattleRoyalePluginGameModeController>();
        plugin->links.relay = [this] { return relay.get(); };
        // An id that is not in teams has no team, which is how a test sends a kill for an unknown
        // player.
        plugin->links.teamOf = [this](const std::string& id) -> std::optional<int32_t> {
            auto it = teams.find(id);
            if (it == teams.end()) return std::nullopt;
            return it->second;
        };
        go->SetActive(true);
    }
    // A call of this client's, to the others or the plugin, as the game sends it.
    void Send(Realtime::RealtimeView& from, C code, RealtimeList args, RealtimeTarget target = RealtimeTarget::Others) {
        // With the default target, Others, a call reaches the counterpart through the relay as
        // well, although the room has no other client.
        from.SendCall(Code(code), target, std::move(args));
    }
    void Ready(const std::string& id, bool ready = true) { Send(gameView, C::PlayerIsReadyToStartRPC, {id, ready}); }
    void Killed(const std::string& id) { Send(gameView, C::KillPlayerRPC, {id, std::string("killer")}); }
    // Returns the arguments of the logged calls with this code, in log order and for the whole
    // test so far, so later checks count earlier replies too.
    std::vector<RealtimeList> Got(Realtime::RealtimeView& v, C code) {
        std::vector<RealtimeList> out;
        for (const auto& g : LogOf(v).got) {
            if (g.code == Code(code)) out.push_back(g.args);
        }
        return out;
    }
    int32_t NowStamp() { return ServerClock::Stamp(ServerClock::NowMs(client)); }
    // A second is 60 steps, and the added half rounds to the nearest: 5.9 s gives 354 steps and
    // 0.2 s gives 12.
    void Seconds(double s) { tw.Step(static_cast<int>(s * 60.0 + 0.5)); }

    // Members are built in this order: the client and the views need tw, so it comes first, and
    // the relay is destroyed before it.
    Testing::TestWorld tw;
    Realtime::RealtimeClient& client = Realtime::RealtimeClient::Of(tw.world());
    Realtime::RealtimeView& modeView = AddLoggedView(tw, 1);
    Realtime::RealtimeView& gameView = AddLoggedView(tw, 2);
    Realtime::RealtimeView& generatorsView = AddLoggedView(tw, 3);
    Realtime::RealtimeView& pickablesView = AddLoggedView(tw, 4);
    std::map<std::string, int32_t> teams;
    std::unique_ptr<OfflineServerRelay> relay;
    BattleRoyalePluginGameModeController* plugin = nullptr;
};

TEST_F(PluginCounterpartTest, TheFirstReadyReportStartsTheRoundAfterTheDelayAndLaterOnesAnnounceNothing) {
    teams = {{"me", 1}, {"bot", 2}};
    // An unready report registers the player and holds the round back, even when a bot joins after
    // it.
    Ready("me", false);
    EXPECT_TRUE(Got(modeView, C::ChangeCurrentGameStateRPC).empty());
    Send(gameView, C::CreateBotRPC, {std::string("x"), std::string("bot"), int32_t(3)}, RealtimeTarget::Plugin);
    EXPECT_TRUE(Got(modeView, C::ChangeCurrentGameStateRPC).empty());  // "me" is still unready
    // Taken just before the report with no step between, so the start stamp is exactly 6000 ms
    // ahead.
    const int32_t now = NowStamp();
    Ready("me");
    Ready("me");
    const auto states = Got(modeView, C::ChangeCurrentGameStateRPC);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0][0].AsInt32(), static_cast<int32_t>(CurrentGameState::RoundInProgress));
    EXPECT_EQ(ServerClock::Difference(states[0][1].AsInt32(), now), 6000);
    EXPECT_EQ(plugin->TeamsAlive(), 2);
    // The answers come as the plugin's own and never go back to the counterpart.
    EXPECT_EQ(LogOf(modeView).got[0].sender, client.LocalActor());
}

TEST_F(PluginCounterpartTest, GeneratorsProduceSixSecondsAfterTheStartOnTheirDelayAndRegenerateAfterACollection) {
    teams = {{"me", 1}};
    const glm::vec3 at(2, 0, 3);
    // Without a delay of its own, the report falls back to 15100 ms for a health pack. The second
    // report for generator 11 is kept as a further entry with 900, not merged into the first.
    Send(generatorsView, C::PickableGeneratorInfoRPC, {int32_t(11), int32_t(PickableType::HealthPack), at}, RealtimeTarget::Plugin);
    Send(generatorsView, C::PickableGeneratorInfoRPC, {int32_t(11), int32_t(PickableType::HealthPack), at, int32_t(900)},
         RealtimeTarget::Plugin);
    Send(generatorsView, C::PickableGeneratorInfoRPC, {int32_t(12), int32_t(PickableType::DamagePack), at, int32_t(2000)},
         RealtimeTarget::Plugin);
    Send(generatorsView, C::PickableGeneratorInfoRPC, {int32_t(13), int32_t(PickableType::Gem), at}, RealtimeTarget::Plugin);
    ASSERT_EQ(plugin->GeneratorsInfo().at(PickableType::HealthPack).size(), 2u);
    EXPECT_EQ(plugin->GeneratorsInfo().at(PickableType::HealthPack)[0].delayOnSpawnPickable, 15100);
    EXPECT_EQ(plugin->GeneratorsInfo().at(PickableType::HealthPack)[1].delayOnSpawnPickable, 900);
    // A player's throw takes the first id.
    Send(pickablesView, C::ThrowPickableRPC, {int32_t(PickableType::HealthPack), glm::vec3(0), glm::vec3(1, 0, 0)},
         RealtimeTarget::Plugin);
    Ready("me");
    Seconds(5.9);
    EXPECT_TRUE(Got(generatorsView, C::ThrowPickableRPC).empty());
    // Brings the total to 6.1 s, past the start at 6 s, so production falls between the two
    // checks.
    Seconds(0.2);
    const int32_t now = NowStamp();
    const auto made = Got(generatorsView, C::ThrowPickableRPC);
    ASSERT_EQ(made.size(), 3u);  // two reports of one generator make two items; the gem generator none
    struct Row {
        int32_t generator, id, delay;
    };
    // Ids come from one counter shared with thrown items: the throw took 1, so the generators get
    // 2 to 4.
    const Row rows[] = {{11, 2, 15100}, {11, 3, 900}, {12, 4, 2000}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(made[i][0].AsInt32(), rows[i].generator);
        EXPECT_EQ(made[i][1].AsInt32(), rows[i].id);
        // The clock was read about 100 ms after the start, so a delay of 15100 shows as roughly
        // 15000; the tolerance of 150 allows for that.
        EXPECT_NEAR(ServerClock::Difference(made[i][2].AsInt32(), now), rows[i].delay, 150);
    }
    // Collections: the first collector wins; a generated pack regenerates on its first report's delay,
    // a thrown one never.
    for (int32_t id : {3, 3, 1}) Send(pickablesView, C::CollectPickableRPC, {id, std::string("me")}, RealtimeTarget::Plugin);
    const auto collected = Got(pickablesView, C::CollectPickableRPC);
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0][0].AsInt32(), 3);
    EXPECT_EQ(collected[1][0].AsInt32(), 1);
    const auto after = Got(generatorsView, C::ThrowPickableRPC);
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[3][0].AsInt32(), 11);
    EXPECT_EQ(after[3][1].AsInt32(), 5);
    EXPECT_NEAR(ServerClock::Difference(after[3][2].AsInt32(), NowStamp()), 15100, 20);
    const auto thrown = Got(pickablesView, C::ThrowPickableRPC);
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_EQ(thrown[0][0].AsInt32(), 1);
    EXPECT_EQ(thrown[0].size(), 4u);
}

TEST_F(PluginCounterpartTest, SoloEliminationsGetTheirPlacesAndTheLastOneEndsTheRoundWithEveryPlace) {
    // Each player is a team alone, so a place is the number of teams still in when the player
    // falls: 4 for a, then 3 for b and 2 for c.
    teams = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    for (const char* id : {"a", "b", "c", "d"}) Ready(id);
    Killed("a");
    Killed("a");  // a repeated kill changes nothing
    Killed("b");
    Killed("c");
    Killed("d");  // after the end: refused
    std::vector<std::pair<std::string, int32_t>> places;
    // Neither c nor d appears in these messages: c's death ends the round, and their places come
    // only in the end state's table.
    for (const auto& d : Got(modeView, C::DataFromPlugin)) {
        ASSERT_EQ(d[0].AsInt32(), 2);
        places.emplace_back(d[1].AsString(), d[2].AsInt32());
    }
    EXPECT_EQ(places, (std::vector<std::pair<std::string, int32_t>>{{"a", 4}, {"b", 3}}));
    const auto states = Got(modeView, C::ChangeCurrentGameStateRPC);
    ASSERT_EQ(states.size(), 2u);
    const auto& end = states[1];
    EXPECT_EQ(end[0].AsInt32(), static_cast<int32_t>(CurrentGameState::EndRound));
    EXPECT_EQ(end[2].AsInt32(), 4);
    const auto scores = Engine::Json::parse(end[3].AsString());
    for (const auto& [id, place] : std::map<std::string, int>{{"a", 4}, {"b", 3}, {"c", 2}, {"d", 1}}) {
        EXPECT_EQ(scores.at(id).at("Place").get<int>(), place) << id;
        EXPECT_EQ(scores.at(id).at("CommonScore").get<int>(), place) << id;
    }
}

TEST_F(PluginCounterpartTest, ReviveDecisionsFollowTheTeamAndAGrantedReviveKeepsTheTeamIn) {
    teams = {{"a1", 1}, {"a2", 1}, {"b1", 2}, {"b2", 2}, {"c1", 3}};
    // Asks for a revive as kind 0 and takes the newest answer, which must carry the same kind and
    // id as well as a true flag.
    auto ask = [&](const std::string& id) {
        Send(modeView, C::DataFromPlugin, {int32_t(0), id}, RealtimeTarget::Plugin);
        const auto d = Got(modeView, C::DataFromPlugin);
        return d.back()[0].AsInt32() == 0 && d.back()[1].AsString() == id && d.back()[2].AsBool();
    };
    EXPECT_FALSE(ask("a1"));  // before the round
    for (const char* id : {"a1", "a2", "b1", "b2", "c1"}) Ready(id);
    // The question before the round has already added an answer, so the check after the kill
    // compares with this count, not with zero.
    const size_t answers = Got(modeView, C::DataFromPlugin).size();
    Killed("a1");  // a duo's first death says nothing
    EXPECT_EQ(Got(modeView, C::DataFromPlugin).size(), answers);
    EXPECT_TRUE(ask("a1"));  // a2 lives
    Killed("a2");  // a1's revive is under way: team 1 stays in
    EXPECT_EQ(plugin->TeamsAlive(), 3);
    Send(gameView, C::RespawnRPC, {std::string("a1"), glm::vec3(0), glm::quat(1, 0, 0, 0)});
    EXPECT_TRUE(ask("a2"));  // a1 is back
    Killed("b1");
    EXPECT_TRUE(ask("b1"));
    Killed("b2");
    // Unlike a1, b1 has a grant but no respawn yet, and a teammate who is still waiting does not
    // count as alive for this question.
    EXPECT_FALSE(ask("b2"));  // the only teammate is dead... but b1's granted revive keeps the team in
    EXPECT_EQ(plugin->TeamsAlive(), 3);
    Killed("nobody");  // no registered entity: nothing
    EXPECT_EQ(plugin->TeamsAlive(), 3);
}

// Kills that reach a team after it fell (a member revived since and killed again, an id of the
// team that never joined) count it out no second time: the other teams keep their places.
TEST_F(PluginCounterpartTest, ATeamCountsOutOnceWhateverKillsReachItAfterwards) {
    teams = {{"a", 1}, {"b", 2}, {"late", 2}, {"c", 3}};
    for (const char* id : {"a", "b", "c"}) Ready(id);
    Killed("b");
    // Three teams go to two. If a later kill took off another, one would be left and the round
    // would end with c still playing.
    EXPECT_EQ(plugin->TeamsAlive(), 2);
    Send(gameView, C::RespawnRPC, {std::string("b"), glm::vec3(0), glm::quat(1, 0, 0, 0)});
    Killed("b");
    Killed("late");
    EXPECT_EQ(plugin->TeamsAlive(), 2);
    EXPECT_EQ(Got(modeView, C::ChangeCurrentGameStateRPC).size(), 1u) << "the round goes on";
    EXPECT_TRUE(tw.HasLineContaining("kill of \"late\" in team 2, which is out already"));
    Killed("c");
    const auto states = Got(modeView, C::ChangeCurrentGameStateRPC);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1][2].AsInt32(), 1) << "team 1 wins";
    const auto scores = Engine::Json::parse(states[1][3].AsString());
    // Team 2 keeps the third place of its first fall, and c gets 2 as the second team out.
    for (const auto& [id, place] : std::map<std::string, int>{{"a", 1}, {"b", 3}, {"c", 2}}) {
        EXPECT_EQ(scores.at(id).at("Place").get<int>(), place) << id;
    }
}

TEST_F(PluginCounterpartTest, TheZoneDrawAnswersInRangeAndACountBelowOneGetsNoAnswer) {
    // With one scenario the only draw in range is 0, so the answer can be checked exactly.
    Send(modeView, C::DataFromPlugin, {int32_t(1), int32_t(1)}, RealtimeTarget::Plugin);
    Send(modeView, C::DataFromPlugin, {int32_t(1), int32_t(0)}, RealtimeTarget::Plugin);
    Send(modeView, C::DataFromPlugin, {int32_t(3)}, RealtimeTarget::Plugin);  // the first spawn: not answered
    const auto d = Got(modeView, C::DataFromPlugin);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0], (RealtimeList{int32_t(1), int32_t(0)}));
    EXPECT_TRUE(tw.HasLineContaining("BRData with a scenario count of 0"));
}

TEST_F(PluginCounterpartTest, ViewIdsFollowTheirTargetsAndScoresKeepTheLastValue) {
    // The first argument picks which id to set: 1 sets the pickable manager's to 40, while 4
    // changes none of the ids checked below.
    Send(modeView, C::SetUpViewIDRPC, {int32_t(1), int32_t(40)}, RealtimeTarget::Plugin);
    Send(modeView, C::SetUpViewIDRPC, {int32_t(4), int32_t(41)}, RealtimeTarget::Plugin);
    EXPECT_EQ(plugin->PickableManagerViewID, 40);
    EXPECT_EQ(plugin->GameModeControllerViewID, 1);
    EXPECT_EQ(plugin->GameControllerViewID, 2);
    EXPECT_EQ(plugin->PickableGeneratorsManagerViewID, 3);
    RealtimeArgs score(RealtimeList{std::string("me"), int32_t(ScoreType::Kills), int32_t(2)});
    plugin->HandleRemoteCall(Code(C::SendScoreChangeOnServerRPC), score);
    plugin->HandleRemoteCall(Code(C::SendScoreChangeOnServerRPC),
                             RealtimeArgs(RealtimeList{std::string("me"), int32_t(ScoreType::Kills), int32_t(5)}));
    // The sent value replaces the old one: 2 and then 5 gives 5, not 7.
    EXPECT_EQ(plugin->PlayersScores().at("me").at(ScoreType::Kills), 5);
    // A call of another shape records nothing.
    plugin->HandleRemoteCall(Code(C::PickableGeneratorInfoRPC), RealtimeArgs(RealtimeList{std::string("x")}));
    EXPECT_TRUE(plugin->GeneratorsInfo().empty());
}

}  // namespace
