/*
 * Calls LeaderboardsUI::ComposePlayers directly on boards built from a score function, with no
 * world or window. One test runs a table of local scores through it and checks the resulting size,
 * the index to centre on and the out-of-list flag; the other passes no local player and checks
 * only the sorting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/players/LeaderboardsUI.h"

namespace {

using Quillory::Lobby::LeaderboardsUI;
using Quillory::Lobby::TrophiesLeaderboardPlayer;
using Row = LeaderboardsUI::PlayerRow;

// n rows scored by score(i), in arrival order.
std::vector<Row> Board(int n, int (*score)(int)) {
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) rows.push_back(std::make_shared<TrophiesLeaderboardPlayer>(TrophiesLeaderboardPlayer{std::to_string(i), "p" + std::to_string(i), score(i)}));
    return rows;
}

// Where the local row goes: inside, at the end and out of the list, with the cap and the centre.
TEST(LeaderboardsUITest, LocalRowPlacesAndTheCap) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int64_t local;
        size_t size;
        int32_t centre;
        bool outOfList;
    };
    // With scores of 1000 - i, a local score of 951 first meets its equal at i = 49: the local row
    // takes index 49, the equal row moves to 50 and the 201st row is cut. A local score of 760
    // would first fit at index 240, past the 200 cap, so all 250 rows stay and the centre is 199,
    // the last row within the cap.
    const std::vector<Case> cases = {
        {"150 rows, lowest: appended as row 151", Board(150, [](int i) { return 1000 - i; }), 1, 151, 150, false},
        {"200 rows all above: under the list, not cut", Board(200, [](int i) { return 1000 - i; }), 1, 200, 199, true},
        {"first equal score at 49: inserted ahead of it, last row cut", Board(200, [](int i) { return 1000 - i; }), 951, 200, 49, false},
        {"above everyone: first", Board(10, [](int i) { return 100 - i; }), 500, 11, 0, false},
        {"empty board", Board(0, [](int) { return 0; }), 5, 1, 0, false},
        {"250 rows, only past the cap at or below: under the list", Board(250, [](int i) { return 1000 - i; }), 760, 250, 199, true},
    };
    for (const auto& c : cases) {
        auto local = std::make_shared<TrophiesLeaderboardPlayer>(TrophiesLeaderboardPlayer{"me", "Me", c.local});
        const auto out = LeaderboardsUI::ComposePlayers(c.rows, local);
        EXPECT_EQ(out.rows.size(), c.size) << c.what;
        EXPECT_EQ(out.centre, c.centre) << c.what;
        EXPECT_EQ(out.outOfList, c.outOfList) << c.what;
        if (!c.outOfList) {
            // Compares shared pointers, so the row at the centre must be the very object passed
            // in, not another with the same score.
            EXPECT_EQ(out.rows[static_cast<size_t>(c.centre)], local) << c.what;
        }
        for (size_t i = 1; i < out.rows.size(); ++i) EXPECT_GE(out.rows[i - 1]->score, out.rows[i]->score) << c.what;
    }
}

// Equal scores keep the board's order; a shuffled board is sorted highest first.
TEST(LeaderboardsUITest, StableDescendingOrder) {
    // Rows 0, 2 and 4 score 10 and rows 1, 3 and 5 score 20, so a stable sort reads 135 and then
    // 024. The null local player adds no row, or its id would show in the string.
    auto rows = Board(6, [](int i) { return i % 2 == 0 ? 10 : 20; });
    const auto out = LeaderboardsUI::ComposePlayers(rows, nullptr);
    std::string ids;
    for (const auto& r : out.rows) ids += r->id;
    EXPECT_EQ(ids, "135024");
}

}  // namespace
