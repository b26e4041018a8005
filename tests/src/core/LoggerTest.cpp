/*
 * Checks the exact text and level of lines written by three loggers: one tagged by feature, one
 * that adds a prefix, and a static one that is off until enabled. The world captures the log, and
 * the tests read it by index, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "core/logging/FeatureLogger.h"
#include "support/TestWorld.h"

using namespace Quillory;

TEST(FeatureLogger, WritesTaggedLinesAtTheirLevelOnlyWhenEnabled) {
    Testing::TestWorld tw;
    Core::FeatureLogger log("Leaderboards");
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

#include "core/logging/A.h"
#include "core/logging/PrefixedLogger.h"

TEST(PrefixedLogger, PutsThePrefixAfterTheFeature) {
    Testing::TestWorld tw;
    PrefixedLogger log("CombatSystem", "unit-3");
    log.Log("hello");
    ASSERT_EQ(tw.logs().size(), 1u);
    EXPECT_EQ(tw.logs()[0].message, "[CombatSystem] :: unit-3 hello");
    // Exceptions carry their type and message only, without the feature tag or prefix.
    log.LogException(std::runtime_error("boom"));
    EXPECT_EQ(tw.logs()[1].type, Engine::LogType::Exception);
    EXPECT_EQ(tw.logs()[1].message, "std.runtime_error: boom");
}

TEST(QuickLog, ComposesFormatsOrJoinsValues) {
    Testing::TestWorld tw;
    using Core::A;
    A::Log("{0} of {1}", 2, 5);
    EXPECT_TRUE(tw.logs().empty());  // off until switched on
    A::SetEnabled(true);
    A::Log("{0} of {1}", 2, 5);
    // One placeholder but two values: the text is not treated as a format, and the parts are
    // joined with a space after each, giving "{0} 2 5 ".
    A::Log("{0}", 2, 5);
    A::Warning("a", nullptr);
    ASSERT_EQ(tw.logs().size(), 3u);
    EXPECT_EQ(tw.logs()[0].message, "2 of 5");
    EXPECT_EQ(tw.logs()[1].message, "{0} 2 5 ");
    EXPECT_EQ(tw.logs()[2].message, "a Null ");
    EXPECT_EQ(tw.logs()[2].type, Engine::LogType::Warning);
    EXPECT_EQ(A::Colored("hit", A::Color::Red), "<color=Red>hit</color>");
    EXPECT_EQ(A::Sized(A::Bold("x"), 12), "<size=12><b>x</b></size>");

    // Assert reports when its condition is true, not false. It logs the line and asks for a break,
    // and does neither while switched off.
    A::Assert(true, "ammo {0}", {3});
    EXPECT_EQ(tw.logs().back().message, "Assert Failed! ammo 3");
    EXPECT_EQ(tw.world().Log().breakRequests, 1);
    A::SetEnabled(false);
    A::Assert(true, "quiet");
    EXPECT_EQ(tw.world().Log().breakRequests, 1);
    EXPECT_EQ(tw.logs().size(), 4u);
}
