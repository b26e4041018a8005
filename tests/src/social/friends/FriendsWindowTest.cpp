#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/ModuleList.h"
#include "lobby/players/PlayersInfoService.h"
#include "platform/engine/Resources.h"
#include "platform/ui/ToolkitComponents.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FriendsList.h"
#include "social/friends/FriendsTransport.h"
#include "social/friends/FriendsWindowController.h"
#include "social/friends/IncomingFriendInvites.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/SuggestedFriends.h"
#include "support/TestWorld.h"

using Engine::Json;
using namespace Quillory::Friends;

namespace {

// The friends window made from its template over a fixture of friends, invitations and suggestions.
class FriendsWindow : public ::testing::Test {
protected:
    struct Quiet : FriendsTransport {
        bool IsReady() override { return true; }
        int32_t Send(const std::string& event, Json) override {
            sent.push_back(event);
            return static_cast<int32_t>(sent.size());
        }
        void Subscribe(const std::string&, Json) override {}
        void Unsubscribe(const std::string&, Json) override {}
        std::vector<std::string>& sent;
        explicit Quiet(std::vector<std::string>& s) : sent(s) {}
    };

    FriendsWindow() {
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Gui::RegisterToolkitComponents(tw.world().Registry());
        Bootstrap::RegisterModuleTypes(tw.world().Registry());
        Quillory::MyPlayerInfo::SetPlayerId("me");
        FriendsTransport::Set(std::make_unique<Quiet>(sent));
    }
    static void Player(Quillory::Lobby::PlayersInfoService::Cache& cache, const std::string& id, int32_t trophies) {
        auto info = std::make_shared<Quillory::Lobby::PlayerPublicInfo>();
        info->Id = id;
        info->Nick = id == "ann" ? "[ff0000]ann[-]" : id;
        info->SetTrophiesCount(trophies);
        cache[id] = info;
    }
    static void Status(const std::string& id, OnlineStatus status) {
        const Json update{{id, {{"online_status", static_cast<int32_t>(status)}}}};
        OnlineStatusService::Instance().OnPlayerOnline(&update);
    }
    static std::string Rows() { return FriendsWindowController::Instance()->Describe(); }

    Testing::TestWorld tw;
    std::vector<std::string> sent;
};

TEST_F(FriendsWindow, FriendsTabListsOnlineInvitationsAndOfflineUnderCountedCaptions) {
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    for (const auto& [id, trophies] : std::vector<std::pair<std::string, int32_t>>{{"ann", 10}, {"bob", 30}, {"cid", 20}, {"dan", 5}})
        Player(infos.FriendInfos, id, trophies);
    Player(infos.OtherInfos, "eve", 1);
    auto& ids = FriendsList::Instance().FriendIds;
    for (const char* id : {"ann", "bob", "cid", "dan", "zed"}) ids.insert(id);  // zed's record has not arrived
    Status("ann", OnlineStatus::InGame);
    Status("dan", OnlineStatus::InLobby);
    IncomingFriendInvites::Instance().Invites["eve"] = 1;

    FriendsWindowController::Show();
    ASSERT_NE(FriendsWindowController::Instance(), nullptr);
    // Online by trophies (mark-up stripped from the nickname), then invitations, then offline in set order.
    EXPECT_EQ(Rows(), "friends tab: [Online: 2]; ann 10 (In battle); dan 5 (In lobby); [Invitations: 1]; eve 1 (In lobby); "
                      "[Offline: 2]; bob 30; cid 20");
    EXPECT_EQ(OnlineStatusService::Instance().Watched().size(), 4u);

    FriendsWindowController::Instance()->Select(FriendsWindowController::Tab::Invites);
    EXPECT_EQ(Rows(), "invitations tab: eve 1 (Met nearby)");
    FriendsWindowController::CloseClick();
    EXPECT_FALSE(FriendsWindowController::IsShown());
}

TEST_F(FriendsWindow, WithoutOnlineFriendsOrInvitationsOnlyTheOfflineSectionShows) {
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    Player(infos.FriendInfos, "bob", 3);
    FriendsList::Instance().FriendIds.insert("bob");
    FriendsWindowController::Show();
    EXPECT_EQ(Rows(), "friends tab: [Offline: 1]; bob 3");
}

TEST_F(FriendsWindow, TheLeaderboardPlacesFriendsWithRecordsAndThePlayerByTrophies) {
    FriendsWindowController::Show();
    auto* window = FriendsWindowController::Instance();
    ASSERT_NE(window, nullptr);
    // The player alone: the empty-board text, and no rows.
    window->Select(FriendsWindowController::Tab::Leaderboard);
    EXPECT_TRUE(window->noFriendsLabel->activeSelf());
    EXPECT_EQ(Rows(), "leaderboard tab: no rows");
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    Player(infos.FriendInfos, "ann", 40);
    Player(infos.FriendInfos, "bob", -5);
    auto& ids = FriendsList::Instance().FriendIds;
    for (const char* id : {"ann", "bob", "zed"}) ids.insert(id);  // zed's record has not arrived
    window->Refresh();
    EXPECT_FALSE(window->noFriendsLabel->activeSelf());
    const std::string rows = Rows();
    EXPECT_EQ(rows.rfind("leaderboard tab: 1. ann 40; 2. ", 0), 0u) << rows;
    EXPECT_NE(rows.find("; 3. bob -5"), std::string::npos) << rows;
    EXPECT_EQ(rows.find("zed"), std::string::npos) << rows;
}

TEST_F(FriendsWindow, SortPlayersOrdersByStatusThenTrophiesAndSuggestionsKeepTheLastTen) {
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    std::vector<FriendRowInfo> rows;
    for (const auto& [id, trophies] : std::vector<std::pair<std::string, int32_t>>{{"a", 1}, {"b", 9}, {"c", 5}, {"d", 9}}) {
        Player(infos.OtherInfos, id, trophies);
        rows.emplace_back(*infos.OtherInfos[id], 0, false, false);
    }
    Status("a", OnlineStatus::InGame);
    Status("c", OnlineStatus::InLobby);
    FriendsWindowController::SortPlayers(rows);
    std::string order;
    for (const auto& r : rows) order += *r.Id;
    EXPECT_EQ(order, "acbd");

    auto& origins = SuggestedFriends::Instance().Origins;
    for (int i = 0; i < 12; ++i) {
        const std::string id = "s" + std::to_string(i);
        Player(infos.OtherInfos, id, 100 - i);
        origins[id] = SuggestionOrigin::RecentlyPlayed;
    }
    const auto suggested = FriendsWindowController::SuggestedRows();
    ASSERT_EQ(suggested.size(), FriendsWindowController::kShownSuggestions);
    EXPECT_EQ(*suggested.front().Id, "s2");  // the two oldest entries are dropped
}

}  // namespace
