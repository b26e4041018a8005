/*
 * Table tests for the static helpers that turn a player's numbers into ratio text, a shown level
 * and bar fills, called without building a window or a cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/players/CatsShortWrapGridCell.h"
#include "lobby/players/OtherPlayerProfileWindow.h"

namespace {

using Quillory::PlayerProfile::OtherPlayerProfileWindow;

TEST(OtherPlayerProfileWindowTest, RatiosLevelsAndTheExperienceBar) {
    struct Ratio {
        float value;
        const char* text;
    };
    // A negative ratio means there is no value and shows dashes, even at -0.01, while 0 is a real
    // ratio and prints as 0.00.
    for (const auto& c : std::vector<Ratio>{{1.5f, "1.50"}, {0.0f, "0.00"}, {2.0f / 3.0f, "0.67"}, {-1.0f, "--"}, {-0.01f, "--"}, {12.345f, "12.35"}}) {
        EXPECT_EQ(OtherPlayerProfileWindow::RatioText(c.value), c.text) << c.value;
    }
    struct Level {
        int32_t level;
        int32_t shown;
    };
    for (const auto& c : std::vector<Level>{{0, 1}, {-3, 1}, {1, 1}, {7, 7}}) EXPECT_EQ(OtherPlayerProfileWindow::ShownLevel(c.level), c.shown);
    struct Bar {
        int32_t experience, threshold;
        float fill;
    };
    // The fill is clamped to 0..1: 150 of 100 gives 1 and -5 gives 0. A threshold of zero or less
    // gives an empty bar, the opposite of the rank bar below, which is full without a usable span.
    for (const auto& c : std::vector<Bar>{{50, 100, 0.5f}, {0, 100, 0.0f}, {150, 100, 1.0f}, {-5, 100, 0.0f}, {10, 0, 0.0f}, {10, -4, 0.0f}}) {
        EXPECT_FLOAT_EQ(OtherPlayerProfileWindow::ExperienceFill(c.experience, c.threshold), c.fill) << c.experience << "/" << c.threshold;
    }
}

// The rank bar: trophies inside the rank over its span; a missing next threshold (0, the highest
// rank) or a span of zero or less shows a full bar, never a division by it.
TEST(OtherPlayerProfileWindowTest, CharacterRankBar) {
    using Quillory::PlayerProfile::CatsShortWrapGridCell;
    struct Bar {
        int32_t trophies, threshold, next;
        float fill;
    };
    // 35 in 25..45 is (35 - 25) / (45 - 25) = 0.5. Only a next threshold of 0 means the highest
    // rank; a rank that itself starts at 0, as in the last case, is an ordinary one.
    for (const auto& c : std::vector<Bar>{{35, 25, 45, 0.5f}, {25, 25, 45, 0.0f}, {50, 25, 45, 1.0f}, {10, 25, 45, 0.0f},
                                          {400, 320, 0, 1.0f}, {30, 30, 30, 1.0f}, {0, 0, 10, 0.0f}}) {
        EXPECT_FLOAT_EQ(CatsShortWrapGridCell::RankFill(c.trophies, c.threshold, c.next), c.fill)
            << c.trophies << " in " << c.threshold << ".." << c.next;
    }
}

}  // namespace
