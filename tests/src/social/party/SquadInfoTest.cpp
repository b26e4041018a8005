/*
 * Checks how a squad status message becomes a SquadInfo: which keys it needs, which sections carry
 * over when left out, and which bad values sink the whole message or just their own entry. The
 * tests take a valid message from Object(), alter the keys they are about, pass it to Parse and
 * read the public fields back. One SquadInfo lives through a whole test, so later messages are
 * judged against what earlier ones left in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadInfo.h"
#include "social/party/SquadStatusTexts.h"
#include "support/TestWorld.h"

using Engine::Json;
using namespace Quillory::Party;

namespace {

class SquadModel : public ::testing::Test {
protected:
    SquadModel() {
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Quillory::MyPlayerInfo::SetPlayerId("me");
    }

    // "me" comes last in the default players, which lets a test see it moved to the front. Status
    // 2 is sent as a number for a and me but as text for b, and both must read as Ready. Optional
    // sections such as "game_mode" and "cats" are absent, so a test adds them itself.
    static Json Object(std::vector<std::string> players = {"a", "b", "me"}) {
        return Json{{"id", "sq-1"},       {"name", "Squad"}, {"master", "a"},     {"start", 0},
                    {"chat_id", "chat-1"}, {"players", players}, {"del_time", 1900000000},
                    {"params", Json::object()}, {"data", Json{{"ready", Json{{"a", 2}, {"b", "2"}, {"me", 2}}}}}};
    }

    Testing::TestWorld tw;
    SquadInfo squad;
};

TEST_F(SquadModel, ParseTakesEveryFieldWithItsTypeAndPutsTheLocalPlayerFirst) {
    auto o = Object();
    // The names cross over: "lmode" ends up in TitleKey and "lmap" in DescriptionKey. Mode 4 reads
    // as BattleRoyale.
    o["game_mode"] = Json{{"mode", 4}, {"map", "Map1"}, {"lmap", "desc"}, {"lmode", "title"}, {"ts", 2}, {"pl_cnt", 10}};
    o["data"]["cats"] = Json{{"a", Json{{"indexCat", "12"}, {"indexSkin", "ArcherAlt"}}}};
    // The outer key is the player a cat is suggested to, the inner key the one who suggests it.
    // The entry of b is not an object, so b alone is dropped and the message still parses.
    o["data"]["cats_rec"] = Json{{"me", Json{{"a", 7}}}, {"b", "not an object"}};
    o["data"]["game_modes"] = Json{{"b", Json{{"mode", 3}, {"map", "Gems"}}}};
    o["data"]["sm"] = Json{{"a", "key_0306"}};
    ASSERT_TRUE(squad.Parse(o));
    EXPECT_EQ(squad.memberIds, (std::vector<std::string>{"me", "a", "b"}));
    EXPECT_EQ(squad.chatId, "chat-1");
    EXPECT_EQ(squad.delTime, 1900000000);
    EXPECT_EQ(squad.mode.GameMode, Quillory::Match::GameMode::BattleRoyale);
    EXPECT_EQ(squad.mode.TeamSize, 2);
    EXPECT_EQ(squad.mode.PlayersCount, 10);
    EXPECT_EQ(squad.mode.TitleKey, "title");
    EXPECT_EQ(squad.mode.DescriptionKey, "desc");
    EXPECT_EQ(squad.GetMember("b"), SquadMemberStatus::Ready);  // a status sent as text
    ASSERT_NE(squad.CatOf("a"), nullptr);
    EXPECT_EQ(squad.CatOf("a")->cat, 12);
    EXPECT_EQ(squad.CatOf("a")->skin, "ArcherAlt");
    EXPECT_EQ(squad.data.catRecommendations.at("me").at("a"), 7);
    EXPECT_EQ(squad.data.catRecommendations.count("b"), 0u);
    EXPECT_EQ(squad.data.modeProposals.at("b").mode, 3);
    EXPECT_EQ(squad.data.shortMessages.at("a"), "OK");  // translated
    EXPECT_TRUE(squad.AllMembersReady());
    EXPECT_FALSE(squad.AllMembersMatchFound());
}

TEST_F(SquadModel, StartFlagReadsItsTextAsAnInteger) {
    for (const auto& [start, expected] : std::vector<std::pair<Json, bool>>{
             {"1", true}, {1, true}, {"0", false}, {0, false}, {-3, false}, {"-1", false}}) {
        auto o = Object();
        o["start"] = start;
        ASSERT_TRUE(squad.Parse(o)) << start;
        EXPECT_EQ(squad.start, expected) << start;
    }
}

TEST_F(SquadModel, MembersChangedIgnoresTheFirstStatusAndFollowsTheCount) {
    ASSERT_TRUE(squad.Parse(Object({"a", "me"})));
    EXPECT_FALSE(squad.membersChanged);  // first status of the squad
    // The same two members in another order: the count stays at 2, so nothing has changed. The
    // third member below raises it to 3 and sets the flag.
    ASSERT_TRUE(squad.Parse(Object({"me", "a"})));
    EXPECT_FALSE(squad.membersChanged);
    ASSERT_TRUE(squad.Parse(Object({"me", "a", "b"})));
    EXPECT_TRUE(squad.membersChanged);
    auto notAList = Object();
    // A "players" value that is text is tolerated and leaves the old list of three, while a
    // message without the key is rejected.
    notAList["players"] = "a,b";
    ASSERT_TRUE(squad.Parse(notAList));
    EXPECT_EQ(squad.memberIds.size(), 3u);  // kept
}

TEST_F(SquadModel, GameModeAndDataSectionsKeepOrResetAsSent) {
    auto o = Object();
    o["game_mode"] = Json{{"mode", 4}, {"map", "M"}, {"ts", 3}};
    o["data"]["cats"] = Json{{"a", Json{{"indexCat", 1}, {"indexSkin", ""}}}};
    ASSERT_TRUE(squad.Parse(o));
    auto later = Object();  // no "game_mode", no "cats"
    ASSERT_TRUE(squad.Parse(later));
    EXPECT_EQ(squad.mode.TeamSize, 3);
    EXPECT_EQ(squad.data.cats.size(), 1u);
    // An empty object counts as sent, so it resets the mode and gives team size 0, whereas Clear()
    // puts the team size back to 1.
    later["game_mode"] = Json::object();
    ASSERT_TRUE(squad.Parse(later));
    EXPECT_EQ(squad.mode.GameMode, Quillory::Match::GameMode::None);
    EXPECT_EQ(squad.mode.TeamSize, 0);
    squad.Clear();
    EXPECT_EQ(squad.mode.TeamSize, 1);
    EXPECT_TRUE(squad.id.empty());
    EXPECT_TRUE(squad.memberIds.empty());
    EXPECT_TRUE(squad.data.statuses.empty());
    EXPECT_EQ(squad.delTime, 1900000000);  // kept until the next squad sets it
}

TEST_F(SquadModel, AMessageMissingARequiredKeyOrWithABadValueIsRejectedWhole) {
    ASSERT_TRUE(squad.Parse(Object({"a", "me"})));
    // A copy by value with the members me and a. The bad messages name x or y instead, so one
    // applied halfway would show in memberIds.
    const SquadInfo before = squad;
    std::vector<Json> bad;
    for (const char* key : {"id", "name", "master", "start", "players", "del_time", "params", "data"}) {
        auto o = Object({"x", "y", "me"});
        o.erase(key);
        bad.push_back(o);
    }
    auto o = Object({"x", "me"});
    o["players"] = Json{"x", 5};
    bad.push_back(o);
    // One entry over the limit rejects the message; the list is not cut to fit.
    o = Object(std::vector<std::string>(SquadInfo::kMaxMembers + 1, "x"));
    bad.push_back(o);
    o = Object({"x", "me"});
    o["del_time"] = "tomorrow";
    bad.push_back(o);
    o = Object({"x", "me"});
    o["game_mode"] = Json{{"mode", "four"}, {"ts", 2}};
    bad.push_back(o);
    o = Object({"x", "me"});
    o["start"] = Json::array();
    bad.push_back(o);
    for (const auto& b : bad) {
        EXPECT_FALSE(squad.Parse(b)) << b.dump();
        EXPECT_EQ(squad.memberIds, before.memberIds);
        EXPECT_EQ(squad.id, before.id);
    }
    // Eight missing keys and five bad values make 13 messages, and the log must hold 13
    // rejections.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "[Squad] squad status rejected"), static_cast<int>(bad.size()));
}

TEST_F(SquadModel, PeerValuesOutOfRangeAreSkippedEntryByEntry) {
    auto o = Object({"a", "me"});
    // 99 is no known status and "x" no number, so neither gets an entry, yet the message is
    // accepted.
    o["data"]["ready"] = Json{{"a", 99}, {"me", "x"}};
    o["data"]["cats"] = Json{{"a", Json{{"indexCat", "cat"}}}, {"me", 3}};
    ASSERT_TRUE(squad.Parse(o));
    EXPECT_TRUE(squad.data.statuses.empty());
    EXPECT_TRUE(squad.data.cats.empty());
    EXPECT_EQ(squad.GetMember("a"), SquadMemberStatus::None);
}

TEST_F(SquadModel, AggregatesNeedTwoMembersAndEveryStatus) {
    ASSERT_TRUE(squad.Parse(Object({"me"})));
    squad.data.statuses["me"] = SquadMemberStatus::Ready;
    EXPECT_FALSE(squad.AllMembersReady());
    squad.data.statuses["me"] = SquadMemberStatus::MatchFounded;
    EXPECT_FALSE(squad.AllMembersMatchFound());
    ASSERT_TRUE(squad.Parse(Object({"me", "a"})));
    // Parse has just set a and me to Ready, so removing the entry of a is what turns the answer to
    // false.
    squad.data.statuses.erase("a");
    EXPECT_FALSE(squad.AllMembersReady());  // a member without a status reads as None
    EXPECT_FALSE(squad.HasMember("z"));
    EXPECT_TRUE(squad.HasMember("a"));
    EXPECT_FALSE(SquadInfo().HasMember(""));
}

TEST_F(SquadModel, StatusTextsUseTheirKeysAndMatchFoundedItsName) {
    EXPECT_STREQ(SquadStatusTexts::Key(SquadMemberStatus::InLobby), "key_0238");
    EXPECT_EQ(SquadStatusTexts::Text(SquadMemberStatus::Ready), "Ready");
    EXPECT_EQ(SquadStatusTexts::Text(SquadMemberStatus::MatchFounded), "MatchFounded");
}

}  // namespace
