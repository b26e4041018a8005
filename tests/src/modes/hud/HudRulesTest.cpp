/*
 * Checks the display's decision rules as plain calls, with no world, client or template involved.
 * Several tests walk a table of inputs and expected answers and attach the case to the failure
 * message. RespawnCountdown and ZoneWarnings::Check remember earlier calls, so their tests feed
 * one object a sequence; the other rules are called as static functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/hud/BaseWatchModeUiController.h"
#include "modes/hud/RespawnCountdown.h"
#include "modes/hud/SpawnZoneAssignment.h"
#include "modes/hud/WinnersBanner.h"
#include "modes/hud/ZoneWarnings.h"

using namespace Quillory::Hud;

namespace {

TEST(RespawnCountdown, TheShownCountdownKeepsItsPlaceAgainstALongerTeammateButNotAgainstTheLocalPlayer) {
    using A = RespawnCountdown::Action;
    struct Step {
        bool local;
        int32_t seconds;
        A expected;
    };
    const std::vector<std::vector<Step>> cases = {
        // A teammate's countdown from 10; another's 12 is ignored, its 9 (below the start) shows.
        {{false, 10, A::Show}, {false, 12, A::Ignore}, {false, 9, A::Show}},
        // The local player's own countdown always replaces it.
        {{false, 10, A::Show}, {true, 12, A::Show}, {true, 11, A::Show}},
        // 0 and -1 hide and forget the start, so the next countdown shows.
        {{false, 10, A::Show}, {false, 0, A::Hide}, {false, 12, A::Show}},
        {{false, 10, A::Show}, {true, -1, A::Hide}, {false, 12, A::Show}},
        // A stop while nothing shows still hides.
        {{false, -1, A::Hide}, {false, 5, A::Show}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        // Each case needs a fresh object, since a start value remembered from one case would
        // decide the answers of the next.
        RespawnCountdown countdown;
        for (size_t i = 0; i < cases[c].size(); ++i) {
            const auto& s = cases[c][i];
            EXPECT_EQ(countdown.Apply(s.local, s.seconds), s.expected) << "case " << c << " step " << i;
        }
    }
}

// Angles run from world forward towards world right. The diagonal's angle is atan(width / height),
// about 60.64 for 1920 by 1080 and 29.36 for the portrait swap. A 45 degree move is below the
// first and above the second, which turns Down into Left.
TEST(ZoneWarnings, TheEdgeFollowsTheMoveAngleAgainstTheScreenDiagonal) {
    // 16:9 landscape: the diagonal is about 60.6 degrees.
    EXPECT_NEAR(ZoneWarnings::DiagonalAngle(1920, 1080), 60.64f, 0.01f);
    struct Case {
        glm::vec3 move;
        float width, height;
        ScreenEdge edge;
    };
    const std::vector<Case> cases = {
        {{0, 0, 1}, 1920, 1080, ScreenEdge::Down},    // straight along world forward
        {{1, 0, 0}, 1920, 1080, ScreenEdge::Left},    // along world right: 90 degrees
        {{0, 0, -1}, 1920, 1080, ScreenEdge::Up},     // 180 degrees
        {{-1, 0, 0}, 1920, 1080, ScreenEdge::Right},  // 270 degrees
        {{1, 0, 1}, 1920, 1080, ScreenEdge::Down},    // 45 degrees: inside the bottom wedge
        {{1, 0, 1}, 1080, 1920, ScreenEdge::Left},    // portrait: the wedge narrows to 29.4 degrees
        {{-1, 0, 1}, 1080, 1920, ScreenEdge::Right},  // 315 degrees on portrait
        {{0, 0, 0}, 1920, 1080, ScreenEdge::Down},    // no move at all: angle 0
    };
    for (const auto& c : cases) {
        // Starting at (5, 0, 5) and not at the origin shows that the angle comes from the
        // difference of the two points.
        const float angle = ZoneWarnings::MoveAngle({5, 0, 5}, glm::vec3(5, 0, 5) + c.move);
        EXPECT_EQ(ZoneWarnings::EdgeFor(angle, ZoneWarnings::DiagonalAngle(c.width, c.height)), c.edge)
            << "move (" << c.move.x << ", " << c.move.z << ") angle " << angle << " on " << c.width << "x" << c.height;
    }
    EXPECT_NEAR(ZoneWarnings::MoveAngle({0, 0, 0}, {-1, 0, 0}), 270.0f, 0.01f);
}

TEST(ZoneWarnings, AMoveOfTwelveSecondsWarnsAtMostThreeTimesAndOnlyTheFirstUsesTheFirstTween) {
    ZoneWarnings w;
    // Seconds between warnings: with 5, the 12 second move warns near 0, 5 and 10, and a fourth
    // near 15 would come too late.
    w.spacing = 5;
    std::vector<bool> firsts;
    // The zone reports every frame of its move, 60 a second, for 12 seconds.
    for (int frame = 0; frame <= 12 * 60; ++frame) {
        if (const auto warning = w.Check(frame / 60.0, {0, 0, 0}, {0, 0, 10}, 1920, 1080)) {
            EXPECT_EQ(warning->edge, ScreenEdge::Down);
            firsts.push_back(warning->first);
        }
    }
    EXPECT_EQ(firsts, (std::vector<bool>{true, false, false}));
}

// Compose adds the spaces itself, so the texts are passed without them. An empty list still gets
// the space before the closing text, hence " won!".
TEST(WinnersBanner, NamesAreJoinedByTheAndTextAndClosedByTheWinnersText) {
    EXPECT_EQ(WinnersBanner::Compose({"Tom"}, "and", "won!"), "Tom won!");
    EXPECT_EQ(WinnersBanner::Compose({"Tom", "Kit"}, "and", "won!"), "Tom and Kit won!");
    EXPECT_EQ(WinnersBanner::Compose({"A", "B", "C"}, "&", "win"), "A & B & C win");
    EXPECT_EQ(WinnersBanner::Compose({}, "and", "won!"), " won!");
}

// With K teams that hold no zone, the first takes the Kth free zone and each later team the one
// before it. In the first case zones 0, 2, 3 and 4 are free and K is 2, so a1's team gets zone 2,
// c1's gets zone 0, and 3 and 4 remain. With three teams and two zones, the first would need a
// third free zone and stays unplaced.
TEST(SpawnZoneAssignment, LateTeamsTakeTheFreeZonesFromTheKthDownAndTheRestWaitForBots) {
    using G = SpawnZoneAssignment::Group;
    struct Case {
        const char* what;
        std::vector<G> groups;
        // Indexed by zone: the id of the player holding it, or empty when the zone is free.
        std::vector<std::string> holders;
        std::vector<SpawnZoneAssignment::Placement> placements;
        std::vector<int32_t> free;
        size_t unplaced;
    };
    const std::vector<Case> cases = {
        {"two late teams of two: the first takes the second free zone, the last the first",
         {{"a1", "a2"}, {"b1", "b2"}, {"c1", "c2"}},
         {"", "b1", "", "", ""},
         {{2, "a1", "a2"}, {0, "c1", "c2"}},
         {3, 4},
         0},
        {"a solo team gets an empty second id", {{"s"}}, {"", ""}, {{0, "s", ""}}, {1}, 0},
        {"every team chose: every free zone is for the bots", {{"a"}, {"b"}}, {"a", "", "b"}, {}, {1}, 0},
        {"more teams than zones: only what exists is given, the rest lands elsewhere",
         {{"a"}, {"b"}, {"c"}},
         {"", ""},
         {{1, "b", ""}, {0, "c", ""}},
         {},
         1},
        {"a zone whose first holder is any member of a team places that team",
         {{"a1", "a2"}, {"b1"}},
         {"a2", ""},
         {{1, "b1", ""}},
         {},
         0},
    };
    for (const auto& c : cases) {
        const auto r = SpawnZoneAssignment::Assign(c.groups, c.holders);
        // The loop below indexes the result by the expected count, so a wrong size must end the
        // test here.
        ASSERT_EQ(r.placements.size(), c.placements.size()) << c.what;
        for (size_t i = 0; i < c.placements.size(); ++i) {
            EXPECT_EQ(r.placements[i].zone, c.placements[i].zone) << c.what;
            EXPECT_EQ(r.placements[i].first, c.placements[i].first) << c.what;
            EXPECT_EQ(r.placements[i].second, c.placements[i].second) << c.what;
        }
        EXPECT_EQ(r.freeZones, c.free) << c.what;
        EXPECT_EQ(r.unplaced.size(), c.unplaced) << c.what;
    }
}

TEST(SpectatorRules, WrapIndexAndTheGlideDistance) {
    struct Case {
        int32_t i, count, expected;
    };
    for (const auto& c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{3, 3, 0}, Case{7, 3, 0}, Case{-1, 3, 2}, Case{-1, 0, 0},
                          Case{0, 0, 0}, Case{1, 1, 0}}) {
        // An index past the end restarts at 0 and is not a modulo: 7 of 3 gives 0, not 1. Below
        // zero gives the last index. An empty list also gives 0, so callers have to check for
        // emptiness before indexing.
        EXPECT_EQ(BaseSpectatorUiController::WrapIndex(c.i, c.count), c.expected) << c.i << " of " << c.count;
    }
    // The limit lies between 20 and 25: a distance of 20 still glides, 25 does not.
    EXPECT_TRUE(BaseSpectatorUiController::Glides({0, 0, 0}, {15, 0, 0}));
    EXPECT_TRUE(BaseSpectatorUiController::Glides({0, 0, 0}, {0, 0, 20}));
    EXPECT_FALSE(BaseSpectatorUiController::Glides({0, 0, 0}, {25, 0, 0}));
}

}  // namespace
