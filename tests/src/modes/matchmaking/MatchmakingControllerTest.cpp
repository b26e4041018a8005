/*
 * Checks the matchmaking controller's rules with no server behind it: win rate, time-out, funnel
 * events, version token and request fields. The controller is called through static methods, so
 * the fixture steers it by the link functions it asks for statistics, config hashes and analytics,
 * and the tests change the fixture's fields or a link before calling in. A search starts from the
 * selected mode that the neighbours' link supplies, and without one none begins.
 */
#include <gtest/gtest.h>

#include "../../progress/ProgressFixture.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/slots/ModesNeighbours.h"

using namespace Quillory;
using namespace Quillory::GameModesSelection;
using MM = MatchmakingController;

namespace {

// With no ranked games the result is as if divided by one, so 4 and 0 give 4.0. Exact halves go to
// the even hundredth: 1/8 = 0.125 becomes 0.12, while 3/8 = 0.375 becomes 0.38.
TEST(MatchmakingRulesTest, WinRateRoundsToEvenHundredthsAndTimeOutDefaults) {
    const struct {
        int32_t victories, ranked;
        double rate;
    } rates[] = {
        {0, 0, 0.0}, {4, 0, 4.0}, {1, 3, 0.33}, {2, 3, 0.67}, {3, 8, 0.38}, {1, 8, 0.12}, {5, 8, 0.62}, {7, 7, 1.0},
    };
    for (const auto& r : rates) {
        EXPECT_DOUBLE_EQ(MM::WinRate(r.victories, r.ranked), r.rate) << r.victories << "/" << r.ranked;
    }
    Testing::TestWorld tw;
    // Only a positive value is used as it stands; zero, a negative or an absent one becomes 30
    // seconds.
    const struct {
        std::optional<int32_t> configured;  // none: the table has no value
        int32_t seconds;
    } timeouts[] = {{45, 45}, {1, 1}, {0, 30}, {-4, 30}, {std::nullopt, 30}};
    for (const auto& t : timeouts) {
        if (t.configured) {
            MM::GetLinks().timeoutConfig = [v = *t.configured] { return v; };
        } else {
            MM::GetLinks().timeoutConfig = nullptr;
        }
        EXPECT_EQ(MM::TimeoutSeconds(), t.seconds);
    }
}

// Searches without a socket: nothing is sent (request id -1), but the search runs.
class MatchmakingControllerTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        GameModeSlotInfo mode;
        mode.GameMode = GameMode::GemsGrab;
        mode.Map = "Gems";
        mode.TeamSize = 3;
        mode.PlayersCount = 6;
        ModesNeighbours::Current().selection = [mode] { return std::optional<GameModeSlotInfo>(mode); };
        auto& l = MM::GetLinks();
        // The links read the fields through this, so a test can change matches or hash after SetUp
        // and the next call of the link sees it.
        l.statistic = [this](const char* key) { return std::string(key) == "bt" ? matches : 0; };
        l.configHash = [this](ConfigId) { return hash; };
        l.sendEvent10 = [this](int32_t a, const std::string& text, const std::string& b) {
            events.push_back(std::to_string(a) + "|" + text + "|" + b);
        };
    }
    int32_t matches = 0;
    std::string hash = "h1";
    std::vector<std::string> events;
};

TEST_F(MatchmakingControllerTest, TheFirstSevenSearchesReportTheirFunnelStep) {
    const struct {
        int32_t matches;
        std::optional<std::string> event;
    } cases[] = {{0, "0|StartFinding_1|"}, {6, "0|StartFinding_7|"}, {7, std::nullopt}, {30, std::nullopt}};
    // The event number is matches plus one, so 6 matches give StartFinding_7 and 7 give no event.
    for (const auto& c : cases) {
        events.clear();
        matches = c.matches;
        MM::StartSearch();
        EXPECT_TRUE(MM::IsSearching());
        EXPECT_EQ(MM::RequestId(), -1);  // no socket: not sent, and no answer can match
        if (c.event) {
            EXPECT_EQ(events, (std::vector<std::string>{*c.event}));
        } else {
            EXPECT_TRUE(events.empty()) << c.matches;
        }
        MM::Stop();
        EXPECT_FALSE(MM::IsSearching());
    }
}

TEST_F(MatchmakingControllerTest, TheVersionTokenIsComputedOnceAndTheRequestFollowsTheSelection) {
    EXPECT_EQ(MM::VersionToken(), "1.0.6:h1:h1");
    // The token was already built from h1, so the new hash must not show in it or in the request's
    // pt.
    hash = "h2";
    EXPECT_EQ(MM::VersionToken(), "1.0.6:h1:h1");
    GameModeSlotInfo mode;
    mode.GameMode = GameMode::GemsGrab;
    mode.Map = "Gems";
    mode.TeamSize = 3;
    mode.PlayersCount = 6;
    const auto request = MM::BuildRequest(mode);
    EXPECT_EQ(request["tm_cnt"], 3);
    EXPECT_EQ(request["pl_cnt"], 6);
    EXPECT_EQ(request["rn"], 1);  // no character: rank 1
    EXPECT_EQ(request["params"], (Engine::Json{3, "Gems", 0}));
    EXPECT_EQ(request["pt"], "1.0.6:h1:h1");
}

TEST_F(MatchmakingControllerTest, WithoutASelectionNoSearchStarts) {
    ModesNeighbours::Current().selection = nullptr;
    MM::StartSearch();
    EXPECT_FALSE(MM::IsSearching());
    EXPECT_TRUE(tw.HasLineContaining("no game mode is selected"));
    MM::Stop();  // idle: nothing
    EXPECT_FALSE(MM::IsSearching());
}

}  // namespace
