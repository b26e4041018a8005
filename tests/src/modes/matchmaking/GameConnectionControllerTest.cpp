/*
 * Tests the matchmaking window's player counter and the ways a search ends, using a fake panel and
 * scripted random numbers. SetUp replaces the window's outside links, so joins, message boxes and
 * disconnects end up in fixture fields. A test starts a search, writes server values into the
 * matchmaking singleton where it needs them, steps the world and compares the recorded counts and
 * their spacing. A search then ends by a found match, an error, a cancel, the match loading or a
 * missing mode.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/scene/SceneLoader.h"
#include "core/singletons/CoroutineRunner.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/slots/ModesNeighbours.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localisation/Localization.h"
#include "support/TestWorld.h"

using namespace Quillory;
using namespace Quillory::GameModesSelection;
using MM = MatchmakingController;
using Window = GameConnectionController;

namespace {

// The lobby's panel as the window sees it, recording every count it is given with its time.
class FakePanel : public Engine::Behaviour, public IMatchmakingPanel {
public:
    void Show() override {
        shown = true;
        ++shows;
    }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    void SetMaxPlayerCount(int32_t c) override { max = c; }
    // Keeps the engine time with each count, since the tests judge the pace of the counter as well
    // as its values.
    void SetPlayerCount(int32_t c) override { counts.emplace_back(Engine::Time::time(), c); }

    bool shown = false;
    int shows = 0;
    int32_t max = -1;
    std::vector<std::pair<float, int32_t>> counts;
};

// GoogleTest builds a new fixture for each test and the hooks capture this, so SetUp has to
// install them anew every time.
class GameConnectionControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        // Reads players when called, so a test can change the seat count after SetUp and between
        // searches.
        ModesNeighbours::Current().selection = [this] {
            GameModeSlotInfo mode;
            mode.GameMode = GameMode::BattleRoyale;
            mode.PlayersCount = players;
            return std::optional<GameModeSlotInfo>(mode);
        };
        auto& l = Window::GetLinks();
        // Hands out the scripted draws in order, then 0 once they run out. An extra or missing
        // draw in the window would shift every later value.
        l.random01 = [this] {
            if (draws.empty()) return 0.0f;
            const float v = draws.front();
            draws.pop_front();
            return v;
        };
        l.lobbyExists = [] { return true; };
        l.showConfirmation = [this](const std::string& title, const std::string& text, const std::string& button) {
            boxes.push_back(title + "|" + text + "|" + button);
        };
        l.joinNewGame = [this](const std::string& room, int32_t team) { joined.push_back(room + ":" + std::to_string(team)); };
        l.realtimeConnected = [this] { return connected; };
        l.disconnectRealtime = [this] { ++disconnects; };
        // Gives the window the fixture's own event, so raising connectionFailed in a test acts as
        // a realtime failure.
        l.connectionFailed = [this]() -> Engine::Event<>* { return &connectionFailed; };
        Window::S().SearchStarted.Add([this] { ++started; }).Detach();
        Window::S().SearchEnded.Add([this] { ++ended; }).Detach();
        auto* go = tw.world().CreateGameObject("matchmaking");
        panel = go->AddComponent<FakePanel>();
        window = go->AddComponent<Window>();
        window->ui = panel;
    }
    // The steps between consecutive counts, in seconds, from the given count on.
    std::vector<float> Steps(size_t from) const {
        // Yields one step fewer than the counts from that index: counts at 3.0, 3.7 and 4.1
        // seconds give 0.7 and 0.4. With fewer than two counts the result is empty.
        std::vector<float> steps;
        for (size_t i = from + 1; i < panel->counts.size(); ++i) steps.push_back(panel->counts[i].first - panel->counts[i - 1].first);
        return steps;
    }
    static void ExpectSteps(const std::vector<float>& steps, const std::vector<float>& expected) {
        // Steps beyond the expected ones are allowed. A failed assertion leaves only this helper,
        // and the calling test goes on.
        ASSERT_GE(steps.size(), expected.size());
        // The tolerance is just under three frames of 1/240 second.
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 0.012f) << "step " << i;
    }

    Testing::TestWorld tw{1.0 / 240.0};  // fine frames, so that waits end within 5 ms
    FakePanel* panel = nullptr;
    Window* window = nullptr;
    int32_t players = 6;
    std::deque<float> draws;
    std::vector<std::string> boxes, joined;
    bool connected = false;
    int disconnects = 0, started = 0, ended = 0;
    Engine::Event<> connectionFailed;
};

TEST_F(GameConnectionControllerTest, WithoutAStatusPushTheCounterRunsOnFourSeconds) {
    players = 0;                        // no player count: up to 10
    draws = {0.96f, 0.1f, 0.9f, 0.1f};  // count 3; steps of k = 1, 2, 1
    window->StartMatchmakingGame();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(MM::IsSearching());
    EXPECT_TRUE(panel->shown);
    tw.StepUntil([&] { return panel->counts.size() >= 4; }, 1600);
    // Must stop the test on failure, because the checks below index the first four counts.
    ASSERT_GE(panel->counts.size(), 4u);
    EXPECT_EQ(panel->max, 10);
    EXPECT_EQ(panel->counts[0].second, 3);
    EXPECT_NEAR(panel->counts[0].first, 3.0f, 0.05f);  // the three seconds of waiting for a push
    // Each step is k times 0.2 seconds, a twentieth of four, and the first carries an extra half
    // second: 0.7, 0.4, 0.2.
    ExpectSteps(Steps(0), {0.5f + 0.2f, 0.4f, 0.2f});
    EXPECT_EQ(panel->counts[3].second, 6);
    // However long the search, the count stops at the maximum.
    tw.Step(240 * 10);
    // Checks the whole history, as the last count alone would hide a brief overshoot.
    for (const auto& [time, count] : panel->counts) EXPECT_LE(count, 10);
    EXPECT_EQ(panel->counts.back().second, 10);
    // Reaching the maximum does not end the search; the window keeps filling.
    EXPECT_TRUE(window->Filling());
}

TEST_F(GameConnectionControllerTest, AServerWaitOfFiveSecondsPacesSearchingAndFoundSteps) {
    draws = {0.0f, 0.1f, 0.9f};  // count 1; searching steps k = 1, 2, then 1
    window->StartMatchmakingGame();
    // Stands in for the status push. It is written before any frame runs, so the counter never
    // enters its three-second wait.
    MM::S().PlayerCount = 3;
    MM::S().WaitTime = 5;
    tw.StepUntil([&] { return panel->counts.size() >= 3; }, 800);
    ASSERT_EQ(panel->counts.size(), 3u);
    EXPECT_LT(panel->counts[0].first, 0.1f);  // no waiting once the push is in
    // With a five-second wait the unit is 0.25 instead of 0.2, so k = 1 gives 0.75 with the extra
    // half second and k = 2 gives 0.5.
    ExpectSteps(Steps(0), {0.5f + 0.25f, 0.5f});
    // A found match: the counter runs up to the mode's six in found steps, then ends.
    draws = {0.9f, 0.1f, 0.9f, 0.1f, 0.1f};
    Window::OnMatchFound("room-7", 2, 1, Engine::Json::array());
    EXPECT_EQ(joined, (std::vector<std::string>{"room-7:2"}));
    // Index of the next count to arrive, here 3. Counts 4, 5 and 6 then land at indices 3, 4 and
    // 5.
    const size_t at = panel->counts.size();
    tw.StepUntil([&] { return !window->Filling(); }, 1200);
    EXPECT_FALSE(window->Filling());
    EXPECT_EQ(panel->counts.back().second, 6);
    // The searching step already under way ends first (count 4), then found steps of k = 2 and 1.
    ASSERT_EQ(panel->counts.size(), at + 3);
    EXPECT_EQ(panel->counts[at].second, 4);
    // Measured from count 4 on, because the gap before it belongs to the unfinished searching
    // step. The found unit is 0.15 seconds, so the draws 0.9 and 0.1 give 0.3 and 0.15.
    ExpectSteps(Steps(at), {0.3f, 0.15f});
}

TEST_F(GameConnectionControllerTest, ErrorsShowTheirBoxOnlyWhileThePanelIsShown) {
    // Texts with a visible {0} let the box check prove that the error code was inserted and that
    // each error kind uses its own key.
    Localisation::Localization::Set("English", "key_0740", "Matchmaking");
    Localisation::Localization::Set("English", "key_0792", "Server: {0}");
    Localisation::Localization::Set("English", "key_0791", "Late: {0}");
    window->StartMatchmakingGame();
    tw.Step(2);
    MM::S().OnMatchmakingError.Raise(MM::MatchmakingError::ServerError, "se_roomid");
    EXPECT_FALSE(panel->shown);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Matchmaking|Server: se_roomid|ok"}));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(window->Filling());
    EXPECT_TRUE(tw.HasLineContaining("Matchmaking error: ServerError"));
    // Hidden panel: ignored.
    MM::S().OnMatchmakingError.Raise(MM::MatchmakingError::Timeout, "ce_timeout");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ended, 1);
    window->StartMatchmakingGame();
    MM::S().OnMatchmakingError.Raise(MM::MatchmakingError::Timeout, "ce_timeout");
    EXPECT_EQ(boxes.back(), "Matchmaking|Late: ce_timeout|ok");
    // A realtime failure hides the panel without a box.
    window->StartMatchmakingGame();
    connectionFailed.Raise();
    EXPECT_FALSE(panel->shown);
    EXPECT_EQ(boxes.size(), 2u);
    // The server error, the second timeout and the realtime failure each ended a search; the
    // timeout raised on the hidden panel added nothing.
    EXPECT_EQ(ended, 3);
}

TEST_F(GameConnectionControllerTest, CancelLeavesTheQueueUnlessTheRoomIsBeingJoined) {
    std::vector<int32_t> statuses;
    int paramsSent = 0;
    bool master = false;
    auto& n = ModesNeighbours::Current();
    n.isInSquad = [] { return true; };
    // Captures master by reference, so the same hook answers for a member first and for the master
    // later.
    n.isSquadMaster = [&] { return master; };
    n.setMySquadStatus = [&](int32_t s) { statuses.push_back(s); };
    n.sendSquadParamsWithoutMode = [&] { ++paramsSent; };

    window->StartMatchmakingGame();
    connected = true;
    window->CancelStartGame();  // the match is being joined: nothing changes
    EXPECT_TRUE(MM::IsSearching());
    EXPECT_TRUE(panel->shown);
    EXPECT_EQ(ended, 0);

    connected = false;
    window->CancelStartGame();
    EXPECT_FALSE(MM::IsSearching());
    EXPECT_FALSE(panel->shown);
    // One disconnect over both cancels, although realtimeConnected reports false at the second.
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(window->Filling());
    EXPECT_EQ(paramsSent, 0);  // a member only reports itself back in the lobby
    EXPECT_EQ(statuses, (std::vector<int32_t>{static_cast<int32_t>(SquadMemberStatusCode::InLobby)}));

    master = true;
    window->StartMatchmakingGame();
    window->CancelStartGame();
    EXPECT_EQ(paramsSent, 1);
    // The master reports its lobby status just as the member did, and additionally sends the squad
    // parameters.
    EXPECT_EQ(statuses.size(), 2u);
}

TEST_F(GameConnectionControllerTest, TheMatchLoadingShowsTheFullCount) {
    window->StartMatchmakingGame();
    MM::S().WaitTime = 5;
    // Five frames are about 0.02 seconds, too short to count up to six, so the full count must
    // come from the loading event.
    tw.Step(5);
    Core::SceneLoader::Hooks().matchLoading.Raise();
    EXPECT_FALSE(window->Filling());
    ASSERT_FALSE(panel->counts.empty());
    EXPECT_EQ(panel->counts.back().second, 6);
    EXPECT_EQ(window->ShownCount(), 6);
}

// A room that fills at once loads the match before any status push: the full count is still the
// mode's, on a window whose previous search counted another mode's seats.
TEST_F(GameConnectionControllerTest, AMatchLoadingBeforeAnyStatusPushShowsTheModesCount) {
    // Going up to 10 and back down to 4 exposes a maximum left over from the previous search in
    // either direction.
    for (const int32_t seats : {4, 10, 4}) {
        players = seats;
        window->StartMatchmakingGame();
        tw.Step(2);
        EXPECT_TRUE(window->Filling());
        Core::SceneLoader::Hooks().matchLoading.Raise();
        EXPECT_FALSE(window->Filling());
        ASSERT_FALSE(panel->counts.empty());
        EXPECT_EQ(panel->counts.back().second, seats);
        EXPECT_EQ(window->ShownCount(), seats);
        EXPECT_EQ(window->MaxPlayers, seats);
        // Ends the search so that the next round starts a new one.
        MM::Stop();
    }
}

}  // namespace

namespace {

// With no mode selected the search closes within the start call itself. Listeners still get both
// the start and the end event, so whatever they opened on the first can be closed on the second.
TEST_F(GameConnectionControllerTest, WithoutAModeNoPanelWaitsForEver) {
    ModesNeighbours::Current().selection = nullptr;
    window->StartMatchmakingGame();
    EXPECT_FALSE(MM::IsSearching());
    EXPECT_FALSE(panel->shown);
    EXPECT_FALSE(window->Filling());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
