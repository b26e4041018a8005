/*
 * Tests how a trophies board takes in incremental answers and how the board cache stores it. The
 * first test builds the same two-row board for each case, applies one more answer and compares the
 * rows, the id index and the board id. The second saves a board, reads it through another cache
 * object, then plants corrupt texts under a key and expects an empty board. Answer builds the
 * server reply and Rows turns a board into one comparable line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging/FeatureLogger.h"
#include "lobby/players/LeaderboardCache.h"
#include "lobby/players/LeaderboardData.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "support/TestWorld.h"

namespace {

using Engine::Json;
using Quillory::Lobby::LeaderboardCache;
using Quillory::Lobby::LeaderboardData;

// Builds a complete answer. The stamps are fixed at 7 and 9, the values that the cache test
// expects to read back.
Json Answer(Json players, Json scores, Json removed, std::string id = "b1") {
    return Json{{"region", "NL"},       {"cat", 0},           {"leaderboard_id", id}, {"dt_time", 7}, {"lb_time", 9},
                {"players", players}, {"leaderboard", scores}, {"removed_players", removed}};
}

// Writes the rows in board order as id:name:score with spaces between them, for example 10:Ann:5
// 11:Bob:3.
std::string Rows(const LeaderboardData& d) {
    std::string out;
    for (const auto& p : d.players) out += (out.empty() ? "" : " ") + p->id + ":" + p->name + ":" + std::to_string(p->score);
    return out;
}

// One board with rows 10 (Ann, 5) and 11 (Bob, 3), then one answer applied to it.
TEST(LeaderboardDataTest, ApplyDeltaCases) {
    struct Case {
        const char* what;
        Json answer;
        bool ok;
        std::string rows;
    };
    const Json none = Json::array();
    const std::vector<Case> cases = {
        {"the own row is not added; a new row starts at 0", Answer(Json::array({{{"id", "me"}, {"name", "Me"}}, {{"id", "12"}, {"name", "Cy"}}}), none, none), true,
         "10:Ann:5 11:Bob:3 12:Cy:0"},
        {"an existing row keeps its score and takes the name", Answer(Json::array({{{"id", "10"}, {"name", "Anna"}}}), none, none), true,
         "10:Anna:5 11:Bob:3"},
        {"scores by integer id; unknown ids ignored", Answer(none, Json::array({{{"id", 11}, {"score", 8}}, {{"id", 99}, {"score", 1}}}), none), true,
         "10:Ann:5 11:Bob:8"},
        {"removed players, as text or number", Answer(none, none, Json::array({10, "77"})), true, "11:Bob:3"},
        {"a new board id replaces every row", Answer(Json::array({{{"id", "12"}, {"name", "Cy"}}}), none, none, "b2"), true, "12:Cy:0"},
        {"no removed_players: nothing changes", Json{{"region", "NL"}, {"cat", 0}, {"leaderboard_id", "b2"}, {"dt_time", 1}, {"lb_time", 1},
                                                     {"players", none}, {"leaderboard", none}},
         false, "10:Ann:5 11:Bob:3"},
        {"players not an array", Answer(Json::object(), none, none), false, "10:Ann:5 11:Bob:3"},
        {"a broken element stops, earlier ones stay", Answer(Json::array({{{"id", "12"}, {"name", "Cy"}}, {{"id", 13}}}), none, none), false,
         "10:Ann:5 11:Bob:3 12:Cy:0"},
        {"a score that is not an integer", Answer(none, Json::array({{{"id", "11"}, {"score", 8}}}), none), false, "10:Ann:5 11:Bob:3"},
    };
    for (const auto& c : cases) {
        // World and board are new in each case, so the changes of one answer cannot reach the
        // next.
        Testing::TestWorld tw;
        Core::FeatureLogger log("Leaderboards");
        LeaderboardData d;
        // The scores land on rows that this same answer adds, so players have to be applied before
        // scores. Player ids are text here and score ids are integers; both name the same row.
        ASSERT_TRUE(d.ApplyDelta(Answer(Json::array({{{"id", "10"}, {"name", "Ann"}}, {{"id", "11"}, {"name", "Bob"}}}),
                                        Json::array({{{"id", 10}, {"score", 5}}, {{"id", 11}, {"score", 3}}}), none),
                                 "me", log));
        EXPECT_EQ(d.ApplyDelta(c.answer, "me", log), c.ok) << c.what;
        EXPECT_EQ(Rows(d), c.rows) << c.what;
        // The index by id must keep step with the list when rows are added, removed or replaced,
        // and after a failed answer.
        EXPECT_EQ(d.PlayersById().size(), d.players.size()) << c.what;
        // A failed answer leaves the old id, even where it carried b2, so the board does not claim
        // a state that it has not taken over.
        if (c.ok) EXPECT_EQ(*d.id, c.answer["leaderboard_id"].get<std::string>()) << c.what;
        else EXPECT_EQ(*d.id, "b1") << c.what;
    }
}

// Stored boards come back as they were saved; a corrupt stored text gives an empty board and its key
// is cleared; the region from the server cannot reach outside its key.
TEST(LeaderboardDataTest, CacheStoresReadsAndDropsCorruptCopies) {
    Testing::TestWorld tw;
    ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1)));
    Core::FeatureLogger log("Leaderboards");
    {
        // This cache goes out of scope after the save, so the later read through another object
        // depends on what was stored.
        LeaderboardCache cache;
        auto& board = cache.Get("NL", 0);
        // A board that was never stored starts without an id.
        EXPECT_FALSE(board.id);
        ASSERT_TRUE(board.ApplyDelta(Answer(Json::array({{{"id", "10"}, {"name", "Ann"}}}), Json::array({{{"id", 10}, {"score", 5}}}),
                                            Json::array()),
                                     "me", log));
        cache.Save("NL", 0, board);
    }
    LeaderboardCache fresh;
    const auto& read = fresh.Get("NL", 0);
    EXPECT_EQ(read.id, std::optional<std::string>("b1"));
    EXPECT_EQ(read.dt_time, 7);
    EXPECT_EQ(read.lb_time, 9);
    EXPECT_EQ(Rows(read), "10:Ann:5");

    // The four texts fail at different depths: not JSON, JSON but not an object, an id that is a
    // number, and a player without a name and score.
    for (const char* corrupt : {"{not json", "[]", R"({"id":5,"dt_time":0,"lb_time":0,"players":[]})",
                                R"({"id":"x","dt_time":0,"lb_time":0,"players":[{"id":"1"}]})"}) {
        // The text is planted before the cache is created, so Get meets it on its first read of
        // this key.
        Quillory::PrefsStorage::Instance().SetString(LeaderboardCache::Key("DE", 3), corrupt);
        LeaderboardCache cache;
        const auto& board = cache.Get("DE", 3);
        EXPECT_FALSE(board.id) << corrupt;
        EXPECT_TRUE(board.players.empty()) << corrupt;
        EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty(LeaderboardCache::Key("DE", 3)), "") << corrupt;
    }
    // Dots, the slash, the space and the semicolon are dropped from the region, which leaves NLx;
    // the number follows after an underscore.
    EXPECT_EQ(LeaderboardCache::Key("../N L;x", 0), "Leaderboard.Cache.Trophies_NLx_0");
    EXPECT_EQ(LeaderboardCache::Key("ALL", 2002), "Leaderboard.Cache.Trophies_ALL_2002");
}

}  // namespace
