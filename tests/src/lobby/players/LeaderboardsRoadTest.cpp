#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "lobby/players/CatsShortWrapGrid.h"
#include "lobby/players/LeaderboardTrophiesWrapGrid.h"
#include "lobby/players/LeaderboardTrophiesWrapGridItem.h"
#include "lobby/players/LeaderboardsController.h"
#include "lobby/players/LeaderboardsUI.h"
#include "lobby/players/OtherPlayerProfileWindow.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/World.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

using Engine::Json;
using Quillory::Lobby::LeaderboardData;
using Quillory::Lobby::LeaderboardsController;

struct Client {
    Client(const Testing::DevServer& server, std::filesystem::path folder = {}) : world(Options(server, std::move(folder))) {}
    static Testing::ClientWorld::Options Options(const Testing::DevServer& server, std::filesystem::path folder) {
        Testing::ClientWorld::Options o;
        o.server = &server;
        o.dataFolder = std::move(folder);
        return o;
    }
    bool SignIn() {
        if (!world.LoadFirstScene() || !world.UntilScene("Lobby")) return false;
        Engine::World::Scope scope(world.world());
        id = Quillory::MyPlayerInfo::PlayerId();
        received.reset();
        LeaderboardsController::AddTrophiesLeaderboardReceived(
            [this](const std::string& region, int32_t cat, const LeaderboardData& board) {
                if (region == "ALL" && cat == 0) received = board;
            }).Detach();
        return true;
    }
    // Requests the total board of every region and waits for its answer.
    std::optional<LeaderboardData> Board() {
        received.reset();
        {
            Engine::World::Scope scope(world.world());
            LeaderboardsController::RequestTrophiesLeaderboard("ALL", 0);
        }
        world.Until([&] { return received.has_value(); }, std::chrono::seconds(10));
        return received;
    }
    void GainTrophies(int32_t count, int times = 1) {
        Engine::World::Scope scope(world.world());
        auto& inventory = Quillory::InventoryManager::Instance();
        auto cats = inventory.GetOwnedItems(Quillory::ItemType::Cat, 0);
        ASSERT_FALSE(cats.empty());
        for (int i = 0; i < times; ++i) {
            auto trophies = Quillory::ItemParams::Create(7003, count);
            trophies->SetOwner(cats.front()->Id());
            inventory.Obtain(trophies, nullptr, Quillory::ItemObtainSource::None);
        }
    }
    int32_t FirstCat() {
        Engine::World::Scope scope(world.world());
        return Quillory::InventoryManager::Instance().GetOwnedItems(Quillory::ItemType::Cat, 0).front()->Id();
    }
    int64_t ScoreOf(const LeaderboardData& board, const std::string& player) {
        for (const auto& p : board.players) {
            if (p->id == player) return p->score;
        }
        return -1;
    }
    Testing::ClientWorld world;
    std::string id;
    std::optional<LeaderboardData> received;
};

Json LastEvent(const Testing::DevServer& server, const std::string& event) {
    const auto events = server.Events(event);
    return events.empty() ? Json() : events.back()["data"];
}

// Two players on the local server: each reports its trophies on sign-in and after changes (one
// report for the changes of one frame), and sees the other on the trophies board; the board is
// fetched incrementally, survives a restart of the client, and an answer missing a required member
// empties the stored copy so that the next request starts from scratch.
TEST(LeaderboardsRoad, ScoresAndIncrementalBoardsBetweenTwoPlayers) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::TempDir folder("quil-lb");
    auto a = std::make_unique<Client>(server, folder.path());
    Client b(server);
    ASSERT_TRUE(a->SignIn());
    ASSERT_TRUE(b.SignIn());

    // The full report of each sign-in: total trophies under "0" and each owned character.
    ASSERT_TRUE(server.WaitEvents("update_score", 2));
    const Json full = server.Events("update_score").front()["data"];
    EXPECT_TRUE(full["scores"].contains("0"));
    EXPECT_EQ(full["league"], 0);
    EXPECT_EQ(full["region"], "NL");
    EXPECT_EQ(full["platform"], 1);

    // Collapse: three changes of one frame (a character's trophies and the total they move) make one
    // report with one entry per key, in a later frame.
    const size_t before = server.CountEvents("update_score");
    b.GainTrophies(4, 3);
    ASSERT_TRUE(b.world.Until([&] { return server.CountEvents("update_score") > before; }));
    b.world.Until([] { return false; }, std::chrono::milliseconds(300));
    ASSERT_EQ(server.CountEvents("update_score"), before + 1);
    const Json collapsed = LastEvent(server, "update_score")["scores"];
    EXPECT_EQ(collapsed.size(), 2u);
    {
        Engine::World::Scope scope(b.world.world());
        EXPECT_EQ(collapsed["0"], Quillory::Player::MyPlayerInfo::Trophies());
        auto trophies = Quillory::ItemParams::Create(7003);
        trophies->SetOwner(b.FirstCat());
        EXPECT_EQ(collapsed[std::to_string(b.FirstCat())], Quillory::InventoryManager::Instance().GetCount(*trophies));
        EXPECT_GE(Quillory::InventoryManager::Instance().GetCount(*trophies), 12);
    }

    // First request: no board id, zero stamps, no "cat" for the total board; the answer lists B, not A.
    auto board = a->Board();
    ASSERT_TRUE(board);
    const Json first = LastEvent(server, "get_leaderboard");
    EXPECT_TRUE(first["leaderboard_id"].is_null());
    EXPECT_EQ(first["lb_time"], 0);
    EXPECT_EQ(first["dt_time"], 0);
    EXPECT_FALSE(first.contains("cat"));
    EXPECT_EQ(a->ScoreOf(*board, b.id), collapsed["0"].get<int64_t>());
    EXPECT_EQ(a->ScoreOf(*board, a->id), -1);  // the own row is never stored
    ASSERT_TRUE(board->id);
    const auto seenByB = b.Board();  // and B sees A
    ASSERT_TRUE(seenByB);
    EXPECT_GE(b.ScoreOf(*seenByB, a->id), 0);
    EXPECT_EQ(b.ScoreOf(*seenByB, b.id), -1);

    // Incremental: the next request echoes the board's id and stamps; a new score updates the row.
    b.GainTrophies(3);
    ASSERT_TRUE(b.world.Until([&] { return LastEvent(server, "update_score")["scores"]["0"] == collapsed["0"].get<int64_t>() + 3; }));
    const auto second = a->Board();
    ASSERT_TRUE(second);
    const Json asked = LastEvent(server, "get_leaderboard");
    EXPECT_EQ(asked["leaderboard_id"], *board->id);
    EXPECT_EQ(asked["lb_time"], board->lb_time);
    EXPECT_EQ(asked["dt_time"], board->dt_time);
    EXPECT_EQ(a->ScoreOf(*second, b.id), collapsed["0"].get<int64_t>() + 3);
    EXPECT_EQ(second->players.size(), board->players.size());

    // A restart of A's client: the stored board is asked for incrementally.
    a.reset();
    a = std::make_unique<Client>(server, folder.path());
    ASSERT_TRUE(a->SignIn());

    ASSERT_TRUE(a->Board());
    EXPECT_EQ(LastEvent(server, "get_leaderboard")["leaderboard_id"], *second->id);

    // An answer without "removed_players": no board is announced and the stored copy is emptied.
    ASSERT_TRUE(server.Command(Json{{"cmd", "leaderboards_reply"},
                                    {"event", "get_leaderboard"},
                                    {"data", Json{{"region", "ALL"}, {"cat", 0}, {"leaderboard_id", "x"}, {"lb_time", 1},
                                                  {"dt_time", 1}, {"players", Json::array()}, {"leaderboard", Json::array()}}}}));
    EXPECT_FALSE(a->Board());
    {
        Engine::World::Scope scope(a->world.world());
        EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty("Leaderboard.Cache.Trophies_ALL_0"), "");
    }
    ASSERT_TRUE(a->Board());
    EXPECT_TRUE(LastEvent(server, "get_leaderboard")["leaderboard_id"].is_null());
}

// A's trophies board shows B; tapping B's row opens B's profile, whose characters tab lists the
// characters B's client put into its public record on the server.
TEST(LeaderboardsRoad, AnotherPlayersCharactersFromTheBoard) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Client a(server);
    Client b(server);
    ASSERT_TRUE(b.SignIn());
    ASSERT_TRUE(a.SignIn());
    std::vector<int32_t> bCats;
    {
        Engine::World::Scope scope(b.world.world());
        for (const auto& cat : Quillory::InventoryManager::Instance().GetOwnedItems(Quillory::ItemType::Cat, 0)) bCats.push_back(cat->Id());
    }
    ASSERT_FALSE(bCats.empty());
    Engine::World::Scope scope(a.world.world());
    using Quillory::Lobby::LeaderboardsUI;
    using Quillory::Lobby::LeaderboardTrophiesWrapGridItem;
    LeaderboardsUI::Show();
    LeaderboardTrophiesWrapGridItem* row = nullptr;
    ASSERT_TRUE(a.world.Until([&] {
        auto* ui = LeaderboardsUI::Instance();
        auto* grid = ui ? ui->trophiesWrapGrid.Get() : nullptr;
        row = nullptr;
        for (auto* view : grid ? grid->Views() : std::vector<Quillory::UI::DynamicWrapGridItem<std::shared_ptr<Quillory::Lobby::TrophiesLeaderboardPlayer>>*>{}) {
            auto* item = dynamic_cast<LeaderboardTrophiesWrapGridItem*>(view);
            if (item && item->gameObject()->activeInHierarchy() && item->Entry() && item->Entry()->id == b.id) row = item;
        }
        return row != nullptr;
    }));
    ASSERT_TRUE(row->InvokeClick("OnClick"));
    using Quillory::PlayerProfile::OtherPlayerProfileWindow;
    auto* w = OtherPlayerProfileWindow::View::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ShownId(), b.id);
    std::vector<int32_t> listed;
    ASSERT_TRUE(a.world.Until([&] {
        if (!w->InvokeClick("U_CatsButtonClicked")) return false;
        listed.clear();
        for (auto* cell : w->catsWrap->Cells()) listed.push_back(cell->Record()->Index);
        return !listed.empty();
    }, std::chrono::seconds(10)));
    EXPECT_EQ(listed, bCats);
    EXPECT_TRUE(w->cats->activeInHierarchy());
    w->CloseClick();
}

}  // namespace
