/*
 * Feeds hand-built leaderboard answers to the clan parser and checks its result and the clans it
 * keeps. Each case pairs an answer and the player's own clan id with the expected outcome; a last
 * parse checks how the members of one entry are filled.
 */
#include <gtest/gtest.h>

#include "core/logging/FeatureLogger.h"
#include "lobby/players/ClansLeaderboardParser.h"
#include "support/TestWorld.h"

using Engine::Json;
using Quillory::Lobby::ClansLeaderboardParser;

namespace {

Json Entry(const std::string& id, Json extra = Json::object()) {
    // Starts from a complete entry; values in extra replace those with the same key, as the last
    // parse does with scores and cm_cnt.
    Json e{{"id", id}, {"name", "clan " + id}, {"scores", 100}, {"cm_cnt", 7}};
    e.update(extra);
    return e;
}

TEST(ClansLeaderboardParserTest, EdgeCasesOfTheAnswer) {
    Testing::TestWorld tw;
    Core::FeatureLogger log("Leaderboards");
    struct Case {
        const char* name;
        Json reply;
        std::string ownClan;
        bool whole;
        std::vector<std::string> ids;
    };
    Json brokenThird = Json::array({Entry("a"), Entry("b"), Entry("c")});
    // Without this member the third entry cannot be read. Parse then returns false, but the two
    // clans before it stay in the list.
    brokenThird[2].erase("cm_cnt");
    const std::vector<Case> cases{
        {"no lb", Json{{"region", "DE"}}, "", false, {}},
        {"lb not a list", Json{{"lb", Json::object()}}, "", false, {}},
        {"third lacks cm_cnt", Json{{"lb", brokenThird}}, "", false, {"a", "b"}},
        {"own clan only", Json{{"lb", Json::array({Entry("mine")})}}, "mine", true, {}},
        {"own clan left out", Json{{"lb", Json::array({Entry("a"), Entry("mine"), Entry("b")})}}, "mine", true, {"a", "b"}},
        {"no clan keeps all", Json{{"lb", Json::array({Entry("a"), Entry("mine")})}}, "", true, {"a", "mine"}},
        {"element not a dictionary", Json{{"lb", Json::array({Entry("a"), 5})}}, "", false, {"a"}},
    };
    ClansLeaderboardParser parser;  // one parser for all: each parse starts from an empty list
    for (const auto& c : cases) {
        EXPECT_EQ(parser.Parse(c.reply, c.ownClan, log), c.whole) << c.name;
        // Clans are compared by id in list order, so a dropped, repeated or moved one fails the
        // case.
        std::vector<std::string> ids;
        for (const auto& clan : parser.clans) ids.push_back(clan.id);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
    parser.Parse(Json{{"lb", Json::array({Entry("x", {{"scores", 1500}, {"cm_cnt", 30}})})}}, "", log);
    ASSERT_EQ(parser.clans.size(), 1u);
    EXPECT_EQ(parser.clans[0].name, "clan x");
    // The score comes from scores and the member count from cm_cnt; both differ from the defaults
    // in Entry.
    EXPECT_EQ(parser.clans[0].score, 1500);
    EXPECT_EQ(parser.clans[0].members, 30);
}

}  // namespace
