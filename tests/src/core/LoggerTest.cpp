#include <gtest/gtest.h>

#include "core/FeatureLogger.h"
#include "support/TestWorld.h"

using namespace Quillory;

TEST(FeatureLogger, WritesTaggedLinesAtTheirLevelOnlyWhenEnabled) {
    Testing::TestWorld tw;
    FeatureLogger log("Leaderboards");
    log.LogError("no data");
    log.Log(5);
    log.LogWarning(2.5);
    log.SetEnabled(false);
    log.LogError("hidden");
    ASSERT_EQ(tw.logs().size(), 3u);
    EXPECT_EQ(tw.logs()[0].type, Engine::LogType::Error);
    EXPECT_EQ(tw.logs()[0].message, "[Leaderboards] :: no data");
    EXPECT_EQ(tw.logs()[1].message, "[Leaderboards] :: 5");
    EXPECT_EQ(tw.logs()[2].type, Engine::LogType::Warning);
    EXPECT_EQ(tw.logs()[2].message, "[Leaderboards] :: 2.5");
}
