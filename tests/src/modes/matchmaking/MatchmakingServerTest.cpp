/*
 * Runs whole matchmaking searches against a local game server that the tests script by command. A
 * search sends mm_add, watches the queue through mm_status, and ends with a room, an error, a
 * time-out or a stop; the fixture's handlers record rooms and errors for the tests to read.
 * Answers take time to arrive, so tests wait with Until, or step for a fixed time to show that
 * nothing happens. The server's event counts run on through a test, so a later search waits for a
 * higher count. Request ids tie an answer to its search.
 */
#include "../../net/SignInFixture.h"

#include "core/singletons/CoroutineRunner.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/slots/ModesNeighbours.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

using namespace Quillory;
using namespace Quillory::GameModesSelection;
using Engine::Json;
using MM = MatchmakingController;
using MatchmakingError = MM::MatchmakingError;

namespace {

// A signed-in client searching through the local game server's matchmaking.
class MatchmakingServerTest : public SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        GameModeSlotInfo mode;
        mode.GameMode = GameMode::BattleRoyale;
        mode.Map = "BattleRoyale_aership2_final2";
        mode.TeamSize = 1;
        mode.PlayersCount = 10;
        ModesNeighbours::Current().selection = [mode] { return std::optional<GameModeSlotInfo>(mode); };
        auto& l = MM::GetLinks();
        l.characterRank = [] { return 3; };
        l.characterText = [] { return std::string("4001:Assault"); };
        // v and b feed the win rate, 3 / 8, and b is also sent as m_cnt; 20 answers the other
        // keys, such as bt.
        l.statistic = [](const char* key) { return std::string(key) == "v" ? 3 : std::string(key) == "b" ? 8 : 20; };
        // Different texts for the two hashes show their order in the token: 1.0.6:cb:ap.
        l.configHash = [](ConfigId id) { return id == ConfigId::CharactersBalance ? std::string("cb") : std::string("ap"); };
        l.gameClock = [] { return Engine::Time::time(); };
        // Read from the field when the link is called, so a test sets timeout before it starts the
        // search that should use it.
        l.timeoutConfig = [this] { return timeout; };
        l.setMatchmakingInfo = [this](int32_t rn, const std::vector<std::string>& players, int32_t pc) {
            info = Json{{"rn", rn}, {"players", players}, {"pc", pc}};
        };
        MM::Init();
        MM::OnMatchmakingEvent().Add([this](const std::string& room, int32_t team, int32_t rn, const Json& players) {
            found.push_back(Json{{"room", room}, {"team", team}, {"rn", rn}, {"players", players}});
        }).Detach();
        MM::OnMatchmakingError().Add(
            [this](MatchmakingError kind, const std::string& code) { errors.push_back(MM::ErrorName(kind) + (":" + code)); }).Detach();
        // The links and handlers are in place before the client signs in, and a failed sign-in is
        // fatal here, so the test body does not run.
        ASSERT_TRUE(SignIn());
    }
    bool Mm(Json command) {
        // A command that names no cmd of its own sets the matchmaking mode; mmAnswer, mmStatus and
        // mmParams push one message instead.
        command["cmd"] = command.value("cmd", std::string("mm"));
        return server.Command(command);
    }

    int32_t timeout = 60;
    Json info;
    std::vector<Json> found;
    std::vector<std::string> errors;
};

TEST_F(MatchmakingServerTest, AQueueRequestIsAnsweredWithItsRoomAndTheSearchEnds) {
    ASSERT_TRUE(Mm({{"mode", "found"}, {"delayMs", 100}, {"room", {{"team", 2}, {"players", {"p1", "bot"}}}}}));
    MM::StartSearch();
    EXPECT_TRUE(MM::IsSearching());
    ASSERT_TRUE(server.WaitEvents("mm_add", 1));
    const Json sent = server.Events("mm_add")[0]["data"];
    std::vector<std::string> keys;
    for (auto it = sent.begin(); it != sent.end(); ++it) keys.push_back(it.key());
    // The keys are compared as a list in the order sent, so a moved key fails as surely as a
    // missing or extra one.
    EXPECT_EQ(keys, (std::vector<std::string>{"rn", "wr", "pt", "cat", "tm_cnt", "pl_cnt", "m_cnt", "sqd", "params",
                                              "req_id", "sid"}));
    EXPECT_EQ(sent["rn"], 3);
    EXPECT_DOUBLE_EQ(sent["wr"].get<double>(), 0.38);  // 3 / 8 = 0.375: ties go to the even hundredth
    EXPECT_EQ(sent["pt"], "1.0.6:cb:ap");
    EXPECT_EQ(sent["cat"], "4001:Assault");
    EXPECT_EQ(sent["tm_cnt"], 1);
    EXPECT_EQ(sent["pl_cnt"], 10);
    EXPECT_EQ(sent["m_cnt"], 8);
    EXPECT_EQ(sent["sqd"], Json::array());
    EXPECT_EQ(sent["params"], (Json{4, "BattleRoyale_aership2_final2", 0}));
    EXPECT_EQ(sent["req_id"], MM::RequestId());
    ASSERT_TRUE(server.WaitEvents("subscribe", 1));

    ASSERT_TRUE(Until([&] { return !found.empty(); }));
    EXPECT_FALSE(MM::IsSearching());
    EXPECT_EQ(found[0]["team"], 2);
    EXPECT_EQ(found[0]["rn"], 3);
    EXPECT_EQ(found[0]["players"], (Json{"p1", "bot"}));
    EXPECT_EQ(found[0]["room"].get<std::string>().rfind("mm-room-", 0), 0u);
    EXPECT_EQ(info, (Json{{"rn", 3}, {"players", {"p1", "bot"}}, {"pc", 10}}));
    EXPECT_TRUE(errors.empty());
    // The search unsubscribes from the queue state; only the "mm_params" handler stays.
    ASSERT_TRUE(Until([&] {
        for (const auto& e : server.Events("unsubscribe")) {
            if (e["data"]["type"] == "mm_status") return true;
        }
        return false;
    }));
    // The server has seen the unsubscribe by now, so the search's own handlers must be gone.
    EXPECT_EQ(WebSocketCallbacks::Count("mm_add"), 0u);
    EXPECT_EQ(WebSocketCallbacks::Count("mm_status"), 0u);
    EXPECT_EQ(WebSocketCallbacks::Count("mm_params"), 1u);
}

TEST_F(MatchmakingServerTest, AnswersToAnEarlierSearchAreIgnored) {
    ASSERT_TRUE(Mm({{"mode", "silent"}}));
    MM::StartSearch();
    const int32_t first = MM::RequestId();
    MM::StartSearch();  // a second start restarts the search under a new request id
    const int32_t second = MM::RequestId();
    ASSERT_NE(first, second);
    ASSERT_TRUE(server.WaitEvents("mm_add", 2));
    ASSERT_TRUE(Mm({{"cmd", "mmAnswer"}, {"reqId", first}, {"data", {{"room_id", "old"}, {"team", 1}, {"rn", 1}, {"pc", 2}}}}));
    // An ignored answer leaves no event to wait for, so a fixed time passes before the checks.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(300));
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(MM::IsSearching());
    // Team 0, rn 0 and a pc of 1 are still accepted, whereas the next test has team -1 and pc 0
    // refused.
    ASSERT_TRUE(Mm({{"cmd", "mmAnswer"}, {"reqId", second}, {"data", {{"room_id", "new"}, {"team", 0}, {"rn", 0}, {"pc", 1}}}}));
    ASSERT_TRUE(Until([&] { return !found.empty(); }));
    EXPECT_EQ(found[0]["room"], "new");
    EXPECT_EQ(found[0]["players"], nullptr);  // no "players": none
}

TEST_F(MatchmakingServerTest, BrokenAnswersAndALostQueueEndTheSearchWithTheirErrors) {
    // Each answer breaks one rule: pc must be above zero, room_id present and not empty, team not
    // negative. All of them give the same se_roomid error, and only the missing key is looked for
    // in the log.
    const struct {
        Json answer;
        std::string logged;  // a missing key, reported through the feature logger
    } cases[] = {
        {{{"room_id", "r"}, {"team", 1}, {"rn", 1}, {"pc", 0}}, ""},
        {{{"room_id", ""}, {"team", 1}, {"rn", 1}, {"pc", 4}}, ""},
        {{{"room_id", "r"}, {"team", -1}, {"rn", 1}, {"pc", 4}}, ""},
        {{{"team", 1}, {"rn", 1}, {"pc", 4}}, "room_id"},
    };
    ASSERT_TRUE(Mm({{"mode", "silent"}}));
    size_t searches = 0;
    for (const auto& c : cases) {
        errors.clear();
        tw.ClearLogs();
        MM::StartSearch();
        // The counter covers mm_add over the whole test, so each pass waits for its own request
        // before answering it.
        ASSERT_TRUE(server.WaitEvents("mm_add", ++searches));
        ASSERT_TRUE(Mm({{"cmd", "mmAnswer"}, {"reqId", MM::RequestId()}, {"data", c.answer}}));
        ASSERT_TRUE(Until([&] { return !errors.empty(); })) << c.answer.dump();
        EXPECT_EQ(errors, (std::vector<std::string>{"ServerError:se_roomid"}));
        EXPECT_FALSE(MM::IsSearching());
        if (!c.logged.empty()) {
            EXPECT_TRUE(tw.HasLineContaining(c.logged)) << c.answer.dump();
        }
    }
    EXPECT_TRUE(found.empty());

    errors.clear();
    MM::StartSearch();
    // The four searches with broken answers subscribed before this one, so the fifth mm_status
    // subscription is this search's. A status pushed before it could miss the search.
    ASSERT_TRUE(Until([&] {
        size_t n = 0;
        for (const auto& e : server.Events("subscribe")) n += e["data"]["type"] == "mm_status";
        return n == 5;
    }));
    ASSERT_TRUE(Mm({{"cmd", "mmStatus"}, {"data", {{"mm_state", 1}}}}));
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(200));
    EXPECT_TRUE(MM::IsSearching());  // state 1: still queued
    ASSERT_TRUE(Mm({{"cmd", "mmStatus"}, {"data", {{"mm_state", 2}}}}));
    ASSERT_TRUE(Until([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, (std::vector<std::string>{"ServerError:se_mmstate"}));
    EXPECT_FALSE(MM::IsSearching());
}

// A push with state 0 writes both numbers: a missing player_cnt becomes -1 and a missing wait_time
// 5, rather than keeping the earlier value. The second row shows it, with the wait going from 12
// to 5.
TEST_F(MatchmakingServerTest, QueueStatusPushesKeepTheirDefaults) {
    ASSERT_TRUE(Mm({{"mode", "silent"}}));
    MM::StartSearch();
    EXPECT_EQ(MM::PlayerCount(), -1);
    EXPECT_EQ(MM::WaitTime(), -1);
    const struct {
        Json push;
        int32_t players;
        int32_t wait;
    } cases[] = {
        {{{"mm_state", 0}, {"player_cnt", 4}, {"wait_time", 12}}, 4, 12},
        {{{"mm_state", 0}, {"player_cnt", 6}}, 6, 5},
        {{{"mm_state", 0}, {"wait_time", 7}}, -1, 7},
        {{{"mm_state", 1}, {"player_cnt", 9}, {"wait_time", 9}}, -1, 7},  // state 1 changes nothing
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Mm({{"cmd", "mmParams"}, {"data", c.push}}));
        ASSERT_TRUE(Until([&] { return MM::WaitTime() == c.wait; })) << c.push.dump();
        // In the first three rows the wait changes, which proves that the push arrived. In the
        // last it is 7 already, so Until has nothing to wait for and this pause gives the push
        // time to come in.
        Testing::StepRealtimeFor(tw, std::chrono::milliseconds(100));
        EXPECT_EQ(MM::PlayerCount(), c.players) << c.push.dump();
    }
    // The status handler outlives the search; the next search starts from -1 again.
    MM::Stop();
    ASSERT_TRUE(Mm({{"cmd", "mmParams"}, {"data", {{"mm_state", 0}, {"player_cnt", 2}, {"wait_time", 3}}}}));
    // The wait was 7 before, so 3 can only come from the push sent after the stop.
    ASSERT_TRUE(Until([&] { return MM::WaitTime() == 3; }));
    MM::StartSearch();
    EXPECT_EQ(MM::WaitTime(), -1);
}

TEST_F(MatchmakingServerTest, TheTimeOutLeavesTheQueueAndCancelAndIdleStopAreQuiet) {
    ASSERT_TRUE(Mm({{"mode", "silent"}}));
    timeout = 1;
    MM::StartSearch();
    ASSERT_TRUE(Until([&] { return !errors.empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(errors, (std::vector<std::string>{"Timeout:ce_timeout"}));
    EXPECT_FALSE(MM::IsSearching());
    ASSERT_TRUE(server.WaitEvents("mm_remove", 1));
    // The duration can still be read after the search has ended.
    EXPECT_GE(MM::SearchDuration(), 1);

    // A cancel leaves the queue; the answer the server had in hand is never delivered.
    errors.clear();
    timeout = 60;
    ASSERT_TRUE(Mm({{"mode", "found"}, {"delayMs", 400}}));
    MM::StartSearch();
    ASSERT_TRUE(server.WaitEvents("mm_add", 2));
    MM::Stop();
    ASSERT_TRUE(server.WaitEvents("mm_remove", 2));
    // The server would answer after 400 ms, so 700 ms goes past the moment when the room would
    // have come.
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(700));
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(errors.empty());
    MM::Stop();  // idle: nothing is sent or raised
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(200));
    // One removal came from the time-out and one from the cancel; the idle stop adds none.
    EXPECT_EQ(server.CountEvents("mm_remove"), 2u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(MatchmakingServerTest, AQuietReauthorisationSendsTheSearchAgain) {
    ASSERT_TRUE(Mm({{"mode", "silent"}}));
    MM::StartSearch();
    const int32_t first = MM::RequestId();
    ASSERT_TRUE(server.WaitEvents("mm_add", 1));
    // Raised by hand in place of a real re-authorisation; the running search must send a second
    // mm_add under a new id.
    AuthorizationManager::QuietAuthorizationSucceeded().Raise();
    ASSERT_TRUE(server.WaitEvents("mm_add", 2));
    EXPECT_NE(MM::RequestId(), first);
    EXPECT_TRUE(MM::IsSearching());
    ASSERT_TRUE(Mm({{"cmd", "mmAnswer"}, {"reqId", first}, {"data", {{"room_id", "old"}, {"team", 1}, {"rn", 1}, {"pc", 2}}}}));
    // This command names no reqId and its room still reaches the search, while the answer under
    // the first id is dropped.
    ASSERT_TRUE(Mm({{"cmd", "mmAnswer"}, {"data", {{"room_id", "new"}, {"team", 1}, {"rn", 1}, {"pc", 2}}}}));
    ASSERT_TRUE(Until([&] { return !found.empty(); }));
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["room"], "new");
    // Without a search a quiet re-authorisation starts nothing.
    AuthorizationManager::QuietAuthorizationSucceeded().Raise();
    Testing::StepRealtimeFor(tw, std::chrono::milliseconds(200));
    EXPECT_EQ(server.CountEvents("mm_add"), 2u);
}

}  // namespace

namespace {

TEST_F(MatchmakingServerTest, InASquadTheAnswerWaitsForTheParty) {
    std::vector<int32_t> statuses;
    auto& n = ModesNeighbours::Current();
    // Set before StartSearch, which takes the squad's members into the request.
    n.isInSquad = [] { return true; };
    n.squadMemberIds = [] { return std::vector<std::string>{"p1", "p2", "p3"}; };
    n.setMySquadStatus = [&](int32_t s) { statuses.push_back(s); };
    ASSERT_TRUE(Mm({{"mode", "found"}, {"delayMs", 50}}));
    MM::StartSearch();
    EXPECT_TRUE(MM::IsSquadSearch());
    ASSERT_TRUE(server.WaitEvents("mm_add", 1));
    const Json sent = server.Events("mm_add")[0]["data"];
    EXPECT_EQ(sent["tm_cnt"], 3);  // the squad's size, not the mode's team size
    EXPECT_EQ(sent["sqd"], (Json{"p1", "p2", "p3"}));
    ASSERT_TRUE(Until([&] { return !statuses.empty(); }));
    EXPECT_EQ(statuses, (std::vector<int32_t>{static_cast<int32_t>(SquadMemberStatusCode::MatchFounded)}));
    EXPECT_FALSE(MM::IsSquadSearch());
    EXPECT_TRUE(found.empty());
    // For a squad the search raises no room event when the answer comes; it only sets the member's
    // status, and the room it kept is raised by this call.
    MM::JoinFoundRoom();  // the party calls it once every member has found the match
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["players"], (Json{"p1", "p2", "p3"}));
}

}  // namespace
