/*
 * Checks the age label of a chat message at the boundaries where its text changes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bootstrap/Bootstrap.h"
#include "platform/engine/TimeSpan.h"
#include "social/chat/ChatMessageWrapGridCell.h"
#include "support/TestWorld.h"

namespace {

TEST(ChatViews, AgeTextReadsNowUnderAMinuteAndRoundsWholeMinutesHalfToEven) {
    Testing::TestWorld tw;
    Bootstrap::SetUpWorld(tw.world(), std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    using Quillory::Chat::ChatMessageWrapGridCell;
    struct Case {
        double seconds;
        const char* text;
    };
    // The minute limit applies before rounding, or 59.9 would read as 1 min. Ties go to the even
    // minute: 90 s is 1.5 and gives 2, 150 s is 2.5 and also gives 2.
    const Case cases[] = {{59.9, "Just now"}, {-30, "Just now"}, {60, "1 min ago"},   {89, "1 min ago"},
                          {90, "2 min ago"},  {150, "2 min ago"}, {86400, "1440 min ago"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChatMessageWrapGridCell::AgeText(Engine::TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
    }
}

}  // namespace
