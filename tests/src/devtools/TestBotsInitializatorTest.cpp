/*
 * Checks how bots are spread over teams around the humans already placed, and which fixed values
 * describe the tutorial's bot. Both functions are static and return plain lists, so no world is
 * needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "devtools/TestBotsInitializator.h"

namespace {

using Quillory::TestBotsInitializator;

TEST(TestBotsInitializator, BotsFillTheSharedHumanTeamsFirstElseEachTakesANewTeam) {
    struct Case {
        const char* name;
        std::vector<int32_t> humans;
        bool spectator;
        std::vector<int32_t> bots;
    };
    // With humans on 1, 1 and 2, teams hold two: the first bot fills team 2 and the others pair up
    // on 3 and 4. With humans on 1 and 2 nobody shares a team, so five bots take 3 to 7 alone.
    const std::vector<Case> cases{
        {"two humans fill team 1: bots pair up from team 2", {1, 1}, false, {2, 2, 3, 3, 4}},
        {"one human a team: each bot alone", {1, 2}, false, {3, 4, 5, 6, 7}},
        {"A and B on 1, C on 2: the first bot joins 2", {1, 1, 2}, false, {2, 3, 3, 4, 4}},
        {"one human alone: bots alone after it", {1}, false, {2, 3, 4, 5, 6}},
        {"a spectator's team counts as full", {1, 1}, true, {2, 2, 3, 3, 4}},
        {"no humans", {}, false, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TestBotsInitializator::BotTeams(c.humans, 5, c.spectator), c.bots);
    }
}

TEST(TestBotsInitializator, TheTutorialsOpponentIsRocatOnTeamOne) {
    const auto data = TestBotsInitializator::TutorialBotData();
    // The values are read by position, so the size is asserted before any index is used.
    ASSERT_EQ(data.size(), 6u);
    EXPECT_TRUE(data[0].AsBool());
    EXPECT_EQ(data[1].AsString(), "Bot0");
    EXPECT_EQ(data[2].AsInt32(), 1);
    EXPECT_EQ(data[3].AsString(), "Rocat");
    EXPECT_EQ(data[4].AsString(), "Rocat");
    EXPECT_EQ(data[5].AsString(), "");
}

}  // namespace
