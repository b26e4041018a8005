/*
 * Drives BaseGameModeController directly and compares the order of what it sets off. ModeRig
 * replaces the controller's outside links with lambdas that write to one string log, and
 * RecordingMode writes its hook calls to the same log, so a single vector comparison covers
 * content and order. The links are filled in as shared defaults before a mode is created, and a
 * test can still replace one on a single mode. Kills and reconnect data need real player entities,
 * so those tests use a fixture built on PlayerRig instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/room/SenderRules.h"
#include "matchbase/RealtimeRpcCode.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeArgs.h"
#include "platform/realtime/RealtimeView.h"
#include "src/match/player/entity/PlayerRig.h"
#include "support/TestWorld.h"

using namespace Quillory::Modes;
using Quillory::Match::RealtimeRpcCode;
using Realtime::RealtimeArgs;

namespace {

// A mode that records its hooks.
class RecordingMode : public BaseGameModeController {
public:
    // Not owned; it points at the rig's log. ModeRig::Create sets it right after adding the
    // component, and the hooks use it without a null check, so no event may reach the mode before
    // that.
    std::vector<std::string>* log = nullptr;
    void OnGameStateChanged(const RealtimeArgs& args) override {
        // The entry is written only after the base call and the Int32 read have both returned. A
        // throw from either leaves the log untouched, which the test with a malformed argument
        // list relies on.
        BaseGameModeController::OnGameStateChanged(args);
        log->push_back("state " + std::to_string(args.Int32(0)));
    }
    void HandleDataFromPlugin(const RealtimeArgs& args) override {
        BaseGameModeController::HandleDataFromPlugin(args);
        log->push_back("data " + std::to_string(args.Int32(0)));
    }
};

// The link lambdas capture this and read matches, scene and ping at each call, so a test may
// change these fields between steps. For the same reason the rig must stay at the address where it
// was built.
struct ModeRig {
    Testing::TestWorld tw;
    std::vector<std::string> log;
    int32_t matches = 0;
    std::string scene = "Map";
    int32_t ping = 0;
    RecordingMode* mode = nullptr;

    ModeRig() {
        auto& d = BaseGameModeController::S().defaults;
        d.localPlayerId = [] { return std::string("me"); };
        d.startTraps = [this] { log.push_back("traps"); };
        d.resetInBattleAnalytics = [this] { log.push_back("reset analytics"); };
        // The operation is logged as its number; the batch opened by StartMatch shows up as "begin
        // 39".
        d.beginBatch = [this](Quillory::ProgressOperation op) {
            log.push_back("begin " + std::to_string(static_cast<int32_t>(op)));
        };
        d.endBatch = [this] { log.push_back("end"); };
        d.matchesCount = [this] { return matches; };
        d.activeSceneName = [this] { return scene; };
        d.sendEvent10 = [this](int32_t n, const std::string& a, const std::string& b) {
            log.push_back("event10 " + std::to_string(n) + " " + a + "|" + b);
        };
        d.sendMatchStarted = [this] { log.push_back("match started event"); };
        d.sendMatchDuration = [this](int32_t s) { log.push_back("duration " + std::to_string(s)); };
        d.pingMs = [this] { return ping; };
        d.localTeam = [] { return 2; };
        mode = Create();
    }
    // One test calls this a second time, after destroying the first mode; both modes write to the
    // same log.
    RecordingMode* Create() {
        auto* go = tw.world().CreateGameObject("GameMode");
        go->AddComponent<Realtime::RealtimeView>()->SetViewID(2);
        auto* m = go->AddComponent<RecordingMode>();
        m->log = &log;
        return m;
    }
};

// A score change raises ScoreChanged first and the ability points event right after it. The second
// event comes only for "me" and only from AddScore and ReduceScore: setting the score to 9 raises
// ScoreChanged alone.
TEST(BaseGameModeController, ScoreOperationsRaiseTheirEventsInOrderAndOnlyForTheLocalAbilityPoints) {
    ModeRig r;
    auto* m = r.mode;
    std::vector<std::string> events;
    // The number passed is the new total, not the change: adding 2 to 3 reports 5.
    m->ScoreChanged.Add([&](const std::string& id, ScoreType t, int32_t n) {
        events.push_back("score " + id + " " + ScoreTypeName(t) + " " + std::to_string(n));
    }).Detach();
    m->AbilitiesPointsChanged.Add([&](int32_t n) { events.push_back("ability points " + std::to_string(n)); }).Detach();

    // Reading a missing score gives 0 without creating an entry; the table must still be empty two
    // lines further down.
    EXPECT_EQ(m->GetScore("me", ScoreType::Kills), 0);
    m->ReduceScore("me", ScoreType::Kills, 1);  // no cell: nothing made, nothing raised
    EXPECT_TRUE(m->Scores().empty());
    m->AddScore("me", ScoreType::AbilitiesPoints, 3);
    m->AddScore("me", ScoreType::AbilitiesPoints, 2);
    m->AddScore("other", ScoreType::AbilitiesPoints, 4);
    m->SetScore("me", ScoreType::AbilitiesPoints, 9);
    // Scores stop at zero: 9 - 20 is stored and reported as 0.
    m->ReduceScore("me", ScoreType::AbilitiesPoints, 20);
    m->ReduceScore("other", ScoreType::AbilitiesPoints, 1);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "score me AbilitiesPoints 3", "ability points 3", "score me AbilitiesPoints 5",
                          "ability points 5", "score other AbilitiesPoints 4", "score me AbilitiesPoints 9",
                          "score me AbilitiesPoints 0", "ability points 0", "score other AbilitiesPoints 3"}));
    EXPECT_EQ(m->GetScore("me", ScoreType::AbilitiesPoints), 0);
    EXPECT_EQ(m->GetScore("me", ScoreType::Deaths), 0);
}

TEST(BaseGameModeController, StartAndFinishRunTheirStepsInOrder) {
    ModeRig r;
    int finished = 0;
    MatchResult last = MatchResult::None;
    BaseGameModeController::S().MatchFinished.Add([&](MatchResult res) { ++finished, last = res; }).Detach();
    r.mode->MatchStarted.Add([&] { r.log.push_back("MatchStarted"); }).Detach();
    BaseGameModeController::S().AnyMatchStarted.Add([&] { r.log.push_back("AnyMatchStarted"); }).Detach();
    // The step name carries the matches played plus one, so 2 gives StartMatch_3.
    r.matches = 2;
    r.mode->StartMatch();
    EXPECT_TRUE(r.mode->IsMatchRunning());
    // Both analytics events must fall between begin and end. The mode's own MatchStarted comes
    // before the static AnyMatchStarted.
    EXPECT_EQ(r.log, (std::vector<std::string>{"traps", "reset analytics", "begin 39", "event10 0 StartMatch_3|",
                                               "match started event", "end", "MatchStarted", "AnyMatchStarted"}));
    // Moving the clock by 4 seconds gives a duration of 4 without stepping through the frames in
    // between.
    r.tw.clock().Advance(4.0);
    r.tw.Step();
    r.mode->FinishMatch(MatchResult::Victory);
    EXPECT_FALSE(r.mode->IsMatchRunning());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(last, MatchResult::Victory);
    EXPECT_EQ(r.mode->MatchDuration, 4);
}

TEST(BaseGameModeController, TheFirstSevenMatchesOutsideTheTutorialSendTheirStartStep) {
    struct Case {
        int32_t played;
        const char* scene;
        bool sent;
    };
    // The limit lies between 6 and 7 matches played: 6 sends StartMatch_7, 7 sends nothing. In the
    // tutorial scene even the first match sends nothing.
    for (const Case c : {Case{0, "Map", true}, Case{6, "Map", true}, Case{7, "Map", false}, Case{0, "Tutorial", false}}) {
        ModeRig r;
        r.matches = c.played;
        r.scene = c.scene;
        r.mode->StartMatch();
        const std::string expected = "event10 0 StartMatch_" + std::to_string(c.played + 1) + "|";
        EXPECT_EQ(std::count(r.log.begin(), r.log.end(), expected), c.sent ? 1 : 0) << c.played << " " << c.scene;
    }
}

TEST(BaseGameModeController, AveragesFrameRateAndOnlyPositivePings) {
    ModeRig r;
    r.mode->StartMatch();
    r.ping = 0;
    r.tw.Step(3);
    EXPECT_EQ(r.mode->PingAverage.Count(), 0);
    r.ping = 80;
    r.tw.Step(2);
    r.ping = 120;
    r.tw.Step(2);
    // Three frames at ping 0 add no sample. Two frames at 80 and two at 120 give 400 / 4 = 100;
    // counting the zeros would give 400 / 7, about 57.
    EXPECT_EQ(r.mode->PingAverage.Count(), 4);
    EXPECT_FLOAT_EQ(r.mode->PingAverage.Average(), 100.0f);
    EXPECT_NEAR(r.mode->FrameRateAverage.Average(), 60.0f, 0.5f);
}

TEST(BaseGameModeController, StaticEventsKeepTheirSubscribersAcrossMatchesOfOneWorld) {
    ModeRig r;
    int created = 0, started = 0;
    // The rig has already created its first mode, so this handler sees only the second one, while
    // the start handler below counts both matches.
    BaseGameModeController::S().Created.Add([&] { ++created; }).Detach();
    BaseGameModeController::S().AnyMatchStarted.Add([&] { ++started; }).Detach();
    r.mode->StartMatch();
    r.tw.world().DestroyImmediate(r.mode->gameObject());
    EXPECT_EQ(BaseGameModeController::Instance(), nullptr);
    auto* second = r.Create();
    EXPECT_EQ(BaseGameModeController::Instance(), second);
    second->StartMatch();
    EXPECT_EQ(created, 1);
    EXPECT_EQ(started, 2);
    // A second world has its own events.
    Testing::TestWorld other;
    // Building the other world has made it the current one, so S() now returns its state and not
    // the one holding the subscribers added above.
    EXPECT_EQ(BaseGameModeController::S().AnyMatchStarted.Count(), 0u);
}

TEST(BaseGameModeController, GameStateAndPluginDataAreTakenOnlyFromThePlugin) {
    ModeRig r;
    // Sender 0 stands for the room plugin, any other number for a player. The result says whether
    // the mode knows the code, not whether it accepted the event: the forged sender 4 still gives
    // true, while StartGameRPC gives false.
    auto fire = [&](RealtimeRpcCode code, int32_t sender) {
        return r.mode->OnEventFired(Code(code), RealtimeArgs({int32_t(3)}, Realtime::MessageInfo{sender, 2, 0, 0}));
    };
    EXPECT_TRUE(fire(RealtimeRpcCode::ChangeCurrentGameStateRPC, 0));
    EXPECT_TRUE(fire(RealtimeRpcCode::DataFromPlugin, 0));
    EXPECT_TRUE(fire(RealtimeRpcCode::ChangeCurrentGameStateRPC, 4));  // handled: dropped
    EXPECT_FALSE(fire(RealtimeRpcCode::StartGameRPC, 0));
    EXPECT_EQ(r.log, (std::vector<std::string>{"state 3", "data 3"}));
    EXPECT_TRUE(r.tw.HasLineContaining("not from the room plugin"));
    // A malformed argument list is dropped whole, logged.
    EXPECT_TRUE(r.mode->OnEventFired(Code(RealtimeRpcCode::DataFromPlugin),
                                     RealtimeArgs({std::string("x")}, Realtime::MessageInfo{0, 2, 0, 0})));
    EXPECT_EQ(r.log.size(), 2u);
}

// The link is asked at each call, so replacing it takes effect at once. Team 0 falls back to side
// 1.
TEST(BaseGameModeController, CameraSideFollowsTheLocalTeam) {
    ModeRig r;
    EXPECT_EQ(r.mode->CameraSide(), 2);
    r.mode->links.localTeam = [] { return 1; };
    EXPECT_EQ(r.mode->CameraSide(), 1);
    r.mode->links.localTeam = [] { return 0; };
    EXPECT_EQ(r.mode->CameraSide(), 1);
}

// Players of a room, so kills and reconnect scores find real entities.
class ModeWithPlayersTest : public ::testing::Test {
protected:
    Testing::PlayerRig rig{1};
    BaseGameModeController* mode = nullptr;
    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "me"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(0, {3, 0, 0}, {true, std::string("bot1"), int32_t(2), std::string("Bot")});
        rig.hub.Step(3);
        // On runs the lambda for client 0, so World::Current() is that client's world.
        rig.On(0, [&] {
            auto* go = Engine::World::Current().CreateGameObject("GameMode");
            mode = go->AddComponent<BaseGameModeController>();
            mode->links.localPlayerId = [] { return std::string("me"); };
            // Only ids with an entity count as registered, which is why the reconnect test finds
            // no scores for "gone".
            mode->links.isRegisteredPlayer = [](const std::string& id) {
                return Quillory::Match::InGameTargets::Instance()->GetPlayerById(id) != nullptr;
            };
            mode->links.localPlayer = [this]() -> Quillory::Match::PlayerBaseEntity* {
                return &rig.Of(0, rig.hub.Client(0).LocalActor());
            };
        });
    }
};

TEST_F(ModeWithPlayersTest, KillsCountOnlyForPlayerKillersAndOnlyWhileSubscribed) {
    rig.On(0, [&] {
        auto& me = rig.Of(0, rig.hub.Client(0).LocalActor());
        auto& bot = rig.Bot(0, "bot1");
        auto& killed = Quillory::Match::PlayerBaseEntity::S().AnyPlayerKilled;
        // The victim comes first and the killer second: this raise would be a death for "bot1" and
        // a kill for "me".
        killed.Raise(&bot, &me);
        EXPECT_EQ(mode->GetScore("bot1", ScoreType::Deaths), 0);  // not yet subscribed
        mode->Initialize(false);
        killed.Raise(&bot, &me);
        killed.Raise(&me, nullptr);  // the zone, a trap or a mob: no kill for anyone
        EXPECT_EQ(mode->GetScore("bot1", ScoreType::Deaths), 1);
        EXPECT_EQ(mode->GetScore("me", ScoreType::Kills), 1);
        EXPECT_EQ(mode->GetScore("me", ScoreType::Deaths), 1);
        // Finishing the match ends the subscription, so the raise that follows leaves the kills at
        // 1.
        mode->FinishMatch(MatchResult::Defeat);
        killed.Raise(&bot, &me);
        EXPECT_EQ(mode->GetScore("me", ScoreType::Kills), 1);
    });
}

TEST_F(ModeWithPlayersTest, ReconnectInfoAddsScoresByNameOrNumberAndPlacesTheLocalPlayer) {
    rig.On(0, [&] {
        mode->AddScore("me", ScoreType::Kills, 1);
        // Keys may be score type names or numbers; "4" lands on Deaths. An unknown name or number
        // is skipped without losing the player's other scores.
        const std::string doc =
            R"({"me": {"Kills": 2, "4": 1, "Unknown": 9, "99": 5}, "bot1": {"CurrentGems": 3}, "gone": {"Kills": 7}})";
        mode->ApplyReconnectInfo(RealtimeArgs({std::string("me"), doc, glm::vec3(5, 0, 6), false}));
        // Reconnect amounts are added to what is already there: 1 + 2 = 3.
        EXPECT_EQ(mode->GetScore("me", ScoreType::Kills), 3);
        EXPECT_EQ(mode->GetScore("me", ScoreType::Deaths), 1);
        EXPECT_EQ(mode->GetScore("bot1", ScoreType::CurrentGems), 3);
        EXPECT_EQ(mode->Scores().count("gone"), 0u);
        auto& me = rig.Of(0, rig.hub.Client(0).LocalActor());
        EXPECT_EQ(me.transform()->position(), glm::vec3(5, 0, 6));
        // A document with a non-integer amount is dropped whole.
        mode->ApplyReconnectInfo(RealtimeArgs({std::string("me"), std::string(R"({"me": {"Kills": 1, "Deaths": "x"}})")}));
        // The valid kill that stood before the bad amount was not added either, or this would be
        // 4.
        EXPECT_EQ(mode->GetScore("me", ScoreType::Kills), 3);
        // The last argument tells whether the player was dead; true kills the local player on
        // reconnect, where false above left it alive and only moved it.
        mode->ApplyReconnectInfo(RealtimeArgs({std::string("me"), std::string(R"({"me": {}})"), glm::vec3(0), true}));
        EXPECT_TRUE(me.IsKilled());
    });
}

}  // namespace
