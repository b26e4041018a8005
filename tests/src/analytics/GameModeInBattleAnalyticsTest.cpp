/*
 * Checks that the in-battle counters add up over one match, go back to zero with empty tallies on
 * a reset, and read zero in a second world.
 */
#include <gtest/gtest.h>

#include "analytics/GameModeInBattleAnalytics.h"
#include "support/TestWorld.h"

using namespace Quillory::Analytics;

namespace {

TEST(GameModeInBattleAnalyticsTest, CountsOneMatchAndStartsTheNextFromZero) {
    Testing::TestWorld tw;
    Engine::World::Scope s(tw.world());
    auto& a = GameModeInBattleAnalytics::Instance();
    a.AddDeath(KillerKind::Zone);
    a.AddDeath(KillerKind::Bot);
    a.AddDeath(KillerKind::Zone);
    a.AddKill();
    a.MarkAutorun();
    a.AddAbilityUse("Dash");
    a.AddAbilityUse("Dash");
    // Three deaths fold into two tallies, Zone twice and Bot once. JSON objects compare without
    // regard to key order.
    EXPECT_EQ(a.Snapshot(), Engine::Json::parse(R"({"kills": 1, "autorun": 1,
        "deaths": {"Zone": 2, "Bot": 1}, "abilities_used": {"Dash": 2}})"));
    a.Reset();
    EXPECT_EQ(a.Snapshot(), Engine::Json::parse(R"({"kills": 0, "autorun": 0, "deaths": {},
        "abilities_used": {}})"));
    // Each world keeps its own counters.
    Testing::TestWorld other;
    Engine::World::Scope o(other.world());
    EXPECT_EQ(GameModeInBattleAnalytics::Instance().Kills(), 0);
}

}  // namespace
