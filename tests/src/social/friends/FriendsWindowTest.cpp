/*
 * Drives the friends window, built from the project's assets, and checks the text of its rows, the
 * state of its buttons and the names of the requests it sends. The fixture swaps the network for a
 * recorder; each test then fills the shared player, friend, invitation and suggestion singletons,
 * calls Show() and reads the result through Describe() or the row objects. Server replies are
 * played by firing WebSocketCallbacks by hand. The exact row texts hold only when those singletons
 * start without entries left by another test, and data put in after Show() needs a Refresh() or an
 * event to reach the window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/ModuleList.h"
#include "lobby/LobbyController.h"
#include "lobby/players/PlayersInfoService.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ToolkitComponents.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/OutgoingFriendInvites.h"
#include "social/friends/FriendsTransport.h"
#include "social/friends/FriendWrapGridItem.h"
#include "social/friends/FriendsWindowController.h"
#include "social/friends/IncomingFriendInvites.h"
#include "social/friends/InviteFriendsTabView.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/RejectFriendInvite.h"
#include "social/friends/RemoveFriend.h"
#include "social/friends/SuggestedFriends.h"
#include "support/TestWorld.h"
#include "ui/contextpanel/InfoBubble.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"
#include "ui/UIGroupLabel.h"

using Engine::Json;
using namespace Quillory::Friends;

namespace {

// The friends window made from its template over a fixture of friends, invitations and suggestions.
class FriendsWindow : public ::testing::Test {
protected:
    // Stands in for the server connection: it is always ready, notes the name of each event and
    // drops the payload. Tests can therefore check which requests went out and in what order, but
    // not what they carried.
    struct Quiet : FriendsTransport {
        bool IsReady() override { return true; }
        int32_t Send(const std::string& event, Json) override {
            sent.push_back(event);
            // The count after the push serves as the request id, so the first request gets 1.
            // After sent.clear() the numbering starts at 1 again, which lets a test name the
            // latest request in a reply by sent.size().
            return static_cast<int32_t>(sent.size());
        }
        void Subscribe(const std::string&, Json) override {}
        void Unsubscribe(const std::string&, Json) override {}
        // A reference to the fixture's vector, because the transport itself is handed over to
        // FriendsTransport::Set and the test still has to read what was sent.
        std::vector<std::string>& sent;
        explicit Quiet(std::vector<std::string>& s) : sent(s) {}
    };

    FriendsWindow() {
        // The data root and both sets of component types have to be in place before a test calls
        // Show(), since the window is made from a template found under this folder.
        tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        Gui::RegisterToolkitComponents(tw.world().Registry());
        Bootstrap::RegisterModuleTypes(tw.world().Registry());
        // The own id that the tests compare against: "me" appears in the invitations tab's "Your
        // id: me" and leads to "That's you!" when it is asked or tapped.
        Quillory::MyPlayerInfo::SetPlayerId("me");
        FriendsTransport::Set(std::make_unique<Quiet>(sent));
    }
    // Puts a record into the given cache, replacing one already stored under the same id. The
    // caller picks the cache: the tests use FriendInfos for friends and OtherInfos for inviters,
    // suggested players and strangers.
    static void Player(Quillory::Lobby::PlayersInfoService::Cache& cache, const std::string& id, int32_t trophies) {
        auto info = std::make_shared<Quillory::Lobby::PlayerPublicInfo>();
        info->Id = id;
        // Only ann's nickname carries colour mark-up, so an expected row such as "ann 10" also
        // proves that the window strips it.
        info->Nick = id == "ann" ? "[ff0000]ann[-]" : id;
        info->SetTrophiesCount(trophies);
        cache[id] = info;
    }
    static void Status(const std::string& id, OnlineStatus status) {
        // Shaped like a status message: an object keyed by player id, with the enum sent as a
        // number, for example {"ann": {"online_status": n}}. Going through the handler rather than
        // setting a field exercises the same path as a real update.
        const Json update{{id, {{"online_status", static_cast<int32_t>(status)}}}};
        OnlineStatusService::Instance().OnPlayerOnline(&update);
    }
    // The selected tab as one line of text, with section captions in square brackets. It
    // dereferences the window instance, so Show() must have run first.
    static std::string Rows() { return FriendsWindowController::Instance()->Describe(); }
    // The row object of a tab, counted from 1 as the rows are named.
    static FriendWrapGridItem* Row(const char* tab, int32_t n) {
        // Captions take row numbers too. With "[Offline: 2]; bob 3; me 1" the path
        // Holder/Friends/Rows/Row1 is the caption, Row2 is bob and Row3 is the own row. A row that
        // is not found gives null, as does one without the component, so callers assert before
        // using it.
        auto* t = FriendsWindowController::Instance()->transform()->Find(std::string("Holder/") + tab + "/Rows/Row" +
                                                                          std::to_string(n));
        return t ? t->gameObject()->GetComponent<FriendWrapGridItem>() : nullptr;
    }

    Testing::TestWorld tw;
    // Event names in the order they were sent. Tests clear it just before the step they check, so
    // that earlier requests do not count.
    std::vector<std::string> sent;
};

TEST_F(FriendsWindow, FriendsTabListsOnlineInvitationsAndOfflineUnderCountedCaptions) {
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    // The numbers are chosen so that status must win over trophies: bob has the most with 30 but
    // is offline, and so has to come after ann with 10 and dan with 5.
    for (const auto& [id, trophies] : std::vector<std::pair<std::string, int32_t>>{{"ann", 10}, {"bob", 30}, {"cid", 20}, {"dan", 5}})
        Player(infos.FriendInfos, id, trophies);
    // Eve is no friend, so her record goes into the other cache. No status is ever reported for
    // her, yet her row in the friends tab is expected to read "In lobby".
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
    // Fewer than the ids in play: there are five friend ids, zed among them, and one inviter, but
    // only four are expected to be watched.
    EXPECT_EQ(OnlineStatusService::Instance().Watched().size(), 4u);

    // The same invitation reads differently here: this tab shows where the players met instead of
    // an online status.
    FriendsWindowController::Instance()->Select(FriendsWindowController::Tab::Invites);
    EXPECT_EQ(Rows(), "invitations tab: eve 1 (Met nearby)");
    FriendsWindowController::CloseClick();
    EXPECT_FALSE(FriendsWindowController::IsShown());
}

// A section without rows must leave out its caption as well, rather than show a count of zero.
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
    // A negative count puts bob below the player, whose own trophies are not set in this test. The
    // checks below therefore leave the text of second place open and pin down only first and
    // third.
    Player(infos.FriendInfos, "bob", -5);
    auto& ids = FriendsList::Instance().FriendIds;
    for (const char* id : {"ann", "bob", "zed"}) ids.insert(id);  // zed's record has not arrived
    // The caches were filled directly, without any event, so the open window has to be told to
    // read them again.
    window->Refresh();
    EXPECT_FALSE(window->noFriendsLabel->activeSelf());
    const std::string rows = Rows();
    // rfind with position 0 can match only at the very start, which makes this a "starts with"
    // check.
    EXPECT_EQ(rows.rfind("leaderboard tab: 1. ann 40; 2. ", 0), 0u) << rows;
    EXPECT_NE(rows.find("; 3. bob -5"), std::string::npos) << rows;
    // A friend without a record is left out and takes up no place either, as bob is third and not
    // fourth.
    EXPECT_EQ(rows.find("zed"), std::string::npos) << rows;
}

// In the first half a (1, in battle) and c (5, in lobby) come before b and d (9 each, offline),
// which gives "acbd". The tie between b and d is expected to keep the order in which they were
// added.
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
        // Trophies fall as i grows, so s0 with 100 and s1 with 99 are the best of the twelve. They
        // are nevertheless the two that go, which shows that the cut follows the order of entry
        // and not the trophies.
        Player(infos.OtherInfos, id, 100 - i);
        origins[id] = SuggestionOrigin::RecentlyPlayed;
    }
    const auto suggested = FriendsWindowController::SuggestedRows();
    // Has to stop the test on a mismatch, because front() below must not be called on an empty
    // list.
    ASSERT_EQ(suggested.size(), FriendsWindowController::kShownSuggestions);
    EXPECT_EQ(*suggested.front().Id, "s2");  // the two oldest entries are dropped
}

// An invitation's feedback shows in the friends window's bubble; the request goes out whatever it says.
TEST_F(FriendsWindow, InvitationFeedbackShowsInTheWindowsBubble) {
    for (int i = 0; i < 3; ++i) FriendsList::Instance().FriendIds.insert("f" + std::to_string(i));
    // f1 is now both a friend and already asked. The first case expects "Request already sent" for
    // it, so that message takes precedence over "Already your friend", which f2 gets.
    OutgoingFriendInvites::Instance().SentInvites["f1"] = SentInvite{SentStatus::Sent, 1};
    FriendsWindowController::Show();
    auto* window = FriendsWindowController::Instance();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->infoBubble.Get(), nullptr);
    struct Case {
        const char* id;
        const char* text;
    };
    const Case cases[] = {{"f1", "Request already sent"}, {"me", "That's you!"}, {"f2", "Already your friend"},
                          {"stranger", "Friend request sent"}};
    for (const auto& c : cases) {
        sent.clear();
        FriendsController::SendInvite(c.id, SuggestionOrigin::None, nullptr);
        EXPECT_EQ(sent, std::vector<std::string>{"friend_request"}) << c.id;
        EXPECT_EQ(window->LastInfo(), c.text) << c.id;
        // LastInfo() is what the window remembers and the label is what the bubble displays; both
        // are checked so that the two cannot drift apart.
        EXPECT_EQ(window->infoBubble->labels.at(0)->text(), c.text) << c.id;
    }
}

// The invitations tab shows the own id and asks the player whose id was typed, trimmed; an empty field
// or the own id sends nothing. Every try empties the field.
TEST_F(FriendsWindow, InvitationsTabAsksThePlayerWhoseIdWasTyped) {
    FriendsWindowController::Show();
    FriendsWindowController::Instance()->Select(FriendsWindowController::Tab::Invites);
    auto* tab = FriendsWindowController::Instance()->invites->GetComponent<InviteFriendsTabView>();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->playerIdToAddInput.Get(), nullptr);
    EXPECT_EQ(tab->myIdLabel->text(), "Your id: me");
    struct Case {
        const char* typed;
        bool sends;
    };
    // The first entry has blanks in front and a newline behind, and the third becomes empty only
    // after trimming. The recorder keeps no payload, so the check is whether a request went out,
    // not which id it named.
    for (const Case& c : {Case{"  bob \n", true}, Case{"", false}, Case{"   ", false}, Case{"me", false}}) {
        sent.clear();
        tab->playerIdToAddInput->SetValue(c.typed);
        tab->OnAddFriendClick();
        EXPECT_EQ(sent, c.sends ? std::vector<std::string>{"friend_request"} : std::vector<std::string>{}) << c.typed;
        EXPECT_EQ(tab->playerIdToAddInput->value(), "") << c.typed;
    }
}

// A friend's row opens its actions; removing asks to confirm first and sends the removal only then.
// The own row's panel only says whose it is.
TEST_F(FriendsWindow, FriendRowRemovesTheFriendOnlyAfterTheConfirmation) {
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    Player(infos.FriendInfos, "bob", 3);
    // The player is put among the friends only to get an own row in this tab; with fewer trophies
    // than bob it lands in Row3, below the caption and bob.
    Player(infos.FriendInfos, "me", 1);
    for (const char* id : {"bob", "me"}) FriendsList::Instance().FriendIds.insert(id);
    FriendsWindowController::Show();
    ASSERT_EQ(Rows(), "friends tab: [Offline: 2]; bob 3; me 1");
    // Labels and buttons of the panel share their index: labels[0] is the caption of buttons[0].
    auto label = [](PlayerContextActionPanel* panel, size_t i) { return panel->labels[i]->Text(); };

    ASSERT_NE(Row("Friends", 2), nullptr);
    EXPECT_TRUE(Row("Friends", 2)->actionButton->activeSelf());
    Row("Friends", 2)->OnActionClick();
    auto* panel = PlayerContextActionPanel::Current();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, 0), "Remove friend");
    EXPECT_EQ(label(panel, 1), "Profile");
    EXPECT_FALSE(panel->buttons[2]->gameObject()->activeSelf());
    // ShownCount() is compared with this starting value rather than with a fixed number, so
    // confirmations shown earlier do not matter.
    const int32_t confirmations = Quillory::Lobby::LobbyController::ShownCount();
    sent.clear();
    panel->buttons[0]->Click();
    EXPECT_EQ(PlayerContextActionPanel::Current(), nullptr) << "the panel closes with its action";
    ASSERT_EQ(Quillory::Lobby::LobbyController::ShownCount(), confirmations + 1);
    const auto& shown = *Quillory::Lobby::LobbyController::ShownConfirmation();
    EXPECT_EQ(shown.text, "Remove bob from your friends?");
    EXPECT_TRUE(sent.empty()) << "nothing is sent before the confirmation";
    ASSERT_TRUE(shown.action);
    // Running the stored action stands for the player pressing the confirm button.
    shown.action();
    EXPECT_EQ(sent, std::vector<std::string>{"reject_friendship"});

    // No reply to the removal has been fired, so bob still has his row and the own row is still
    // the third.
    Row("Friends", 3)->OnActionClick();
    panel = PlayerContextActionPanel::Current();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(label(panel, 0), "That's you!");
    // The first button stays visible but disabled, because it serves as the place for the message.
    EXPECT_FALSE(panel->buttons[0]->isEnabled());
    EXPECT_FALSE(panel->buttons[1]->gameObject()->activeSelf());
}

// A suggested player already asked shows the request's state instead of the button; asking from the
// row shows it at once, and a forgotten rejection brings the button back.
TEST_F(FriendsWindow, SuggestionRowsShowTheSentInvitationsState) {
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    auto& origins = SuggestedFriends::Instance().Origins;
    for (const auto& [id, trophies] : std::vector<std::pair<std::string, int32_t>>{{"s1", 30}, {"s2", 20}, {"s3", 10}}) {
        Player(infos.OtherInfos, id, trophies);
        origins[id] = SuggestionOrigin::RecentlyPlayed;
    }
    // s1 has no entry here and so keeps its button, while s2 and s3 cover the two states that
    // replace it. Their trophies of 30, 20 and 10 fix them to rows 1, 2 and 3.
    auto& outgoing = OutgoingFriendInvites::Instance();
    outgoing.SentInvites["s2"] = SentInvite{SentStatus::Sent, 1};
    outgoing.SentInvites["s3"] = SentInvite{SentStatus::Rejected, 1};
    FriendsWindowController::Show();
    FriendsWindowController::Instance()->Select(FriendsWindowController::Tab::Suggested);
    struct Case {
        int32_t row;
        bool button, sentShown, rejectedShown;
    };
    // Each call looks the rows up again, so no pointer from before a redraw is used. A failed
    // ASSERT leaves only this lambda, not the whole test.
    auto check = [](const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            auto* item = Row("Suggested", c.row);
            ASSERT_NE(item, nullptr) << c.row;
            ASSERT_NE(item->sendedObj.Get(), nullptr);
            ASSERT_NE(item->rejectedObj.Get(), nullptr);
            EXPECT_EQ(item->actionButton->activeSelf(), c.button) << c.row;
            EXPECT_EQ(item->sendedObj->activeSelf(), c.sentShown) << c.row;
            EXPECT_EQ(item->rejectedObj->activeSelf(), c.rejectedShown) << c.row;
        }
    };
    check({{1, true, false, false}, {2, false, true, false}, {3, false, false, true}});
    EXPECT_NE(Rows().find("s2 20 (Played together recently) [sent]; s3 10 (Played together recently) [rejected]"), std::string::npos) << Rows();

    sent.clear();
    Row("Suggested", 1)->OnActionClick();
    EXPECT_EQ(sent, std::vector<std::string>{"friend_request"});
    // No reply has been fired yet: the row must change as soon as the request is sent.
    check({{1, false, true, false}});

    // The time passed is 86401, exactly one day in seconds after the 1 stored with s3's rejection,
    // so the entry is expected to be gone already at a difference of 86400. The row must follow
    // without a Refresh() from the test.
    outgoing.ExpireRejected(1 + 24 * 3600, false);
    EXPECT_EQ(outgoing.TryGetSent("s3"), nullptr);
    check({{3, true, false, false}});
}

// An invitation listed in the friends tab opens the actions panel: the profile, accept and reject.
// An online friend without a mode played in teams gets no party invitation there.
TEST_F(FriendsWindow, FriendsTabInvitationRowsAnswerFromTheActionsPanel) {
    using Sources::Scripts::Infrastructure::PlayerContextActionPanel;
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    Player(infos.FriendInfos, "bob", 3);
    FriendsList::Instance().FriendIds.insert("bob");
    Status("bob", OnlineStatus::InLobby);
    Player(infos.OtherInfos, "eve", 1);
    IncomingFriendInvites::Instance().Invites["eve"] = 1;
    FriendsWindowController::Show();
    ASSERT_EQ(Rows(), "friends tab: [Online: 1]; bob 3 (In lobby); [Invitations: 1]; eve 1 (In lobby)");
    // Collects the captions of the visible buttons only, so comparing the whole list also proves
    // that no further action is offered, such as a party invitation for bob.
    auto labels = [](PlayerContextActionPanel* panel) {
        std::vector<std::string> shown;
        for (size_t i = 0; i < panel->buttons.size(); ++i)
            if (panel->buttons[i]->gameObject()->activeSelf()) shown.push_back(panel->labels[i]->Text());
        return shown;
    };

    Row("Friends", 2)->OnActionClick();
    ASSERT_NE(PlayerContextActionPanel::Current(), nullptr);
    EXPECT_EQ(labels(PlayerContextActionPanel::Current()), (std::vector<std::string>{"Remove friend", "Profile"}));

    struct Case {
        size_t button;
        const char* request;
    };
    // The numbers index the panel's buttons: 0 is the profile, 1 accepts, and 2 is captioned
    // "Cancel" but sends the rejection.
    for (const Case& c : {Case{1, "accept_friend"}, Case{2, "reject_invite_friendship"}}) {
        sent.clear();
        // Row4 is eve, after the online caption, bob and the invitations caption. She is still
        // there in the second round because the accept was only sent and never answered.
        Row("Friends", 4)->OnActionClick();
        auto* panel = PlayerContextActionPanel::Current();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(labels(panel), (std::vector<std::string>{"Profile", "Accept", "Cancel"}));
        EXPECT_TRUE(sent.empty()) << "opening the panel answers nothing";
        panel->buttons[c.button]->Click();
        EXPECT_EQ(sent, std::vector<std::string>{c.request});
    }
}

// The friends tab follows a confirmed removal and the server's deletion of every invitation at once.
TEST_F(FriendsWindow, FriendsTabDropsRemovedFriendsAndDeletedInvitations) {
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    Player(infos.FriendInfos, "bob", 3);
    Player(infos.FriendInfos, "cid", 2);
    for (const char* id : {"bob", "cid"}) FriendsList::Instance().FriendIds.insert(id);
    Player(infos.OtherInfos, "eve", 1);
    IncomingFriendInvites::Instance().Invites["eve"] = 1;
    RejectFriendInvite::Init();
    FriendsWindowController::Show();
    ASSERT_EQ(Rows(), "friends tab: [Invitations: 1]; eve 1 (In lobby); [Offline: 2]; bob 3; cid 2");

    // The id comes from the recording transport, whose numbering starts at 1, and it must be
    // passed back in the reply so that the reply belongs to this removal.
    const int32_t id = Quillory::RemoveFriend::Instance().Remove("bob", nullptr);
    ASSERT_GT(id, 0);
    const Json reply{{"req_id", id}};
    // The reply holds nothing but the request id; the removed player is named in the separate
    // object handed over with it.
    Quillory::WebSocketCallbacks::Fire("reject_friendship", &reply, std::make_shared<Json>(Json{{"rejectee_id", "bob"}}), {});
    EXPECT_EQ(Rows(), "friends tab: [Invitations: 1]; eve 1 (In lobby); [Offline: 1]; cid 2");

    // An empty object names no player and no request, and still every invitation has to go,
    // together with the section's caption.
    const Json deleted = Json::object();
    Quillory::WebSocketCallbacks::Fire("delete_friend_invites", &deleted, nullptr, {});
    EXPECT_EQ(Rows(), "friends tab: [Offline: 1]; cid 2");
}

// An invitation row answers once: its buttons wait for the reply; with a full list the accept does
// nothing and the buttons stay usable.
TEST_F(FriendsWindow, InvitationRowButtonsWaitForTheReply) {
    auto& infos = Quillory::Lobby::PlayersInfoService::Instance();
    Player(infos.OtherInfos, "eve", 1);
    IncomingFriendInvites::Instance().Invites["eve"] = 1;
    FriendsWindowController::Show();
    FriendsWindowController::Instance()->Select(FriendsWindowController::Tab::Invites);
    // The row is looked up once and used to the end, which works because the invitation stays
    // listed throughout: both replies below carry an error code.
    auto* row = Row("Invites", 1);
    ASSERT_NE(row, nullptr);
    auto enabled = [](const Engine::Ref<Engine::GameObject>& go) { return go->GetComponent<Gui::Button>()->isEnabled(); };
    ASSERT_TRUE(enabled(row->actionButton) && enabled(row->rejectInviteButton));

    auto tap = [](const Engine::Ref<Engine::GameObject>& go) { go->GetComponent<Gui::Button>()->Click(); };
    struct Case {
        Engine::Ref<Engine::GameObject> button;
        const char* request;
    };
    for (const Case& c : {Case{row->actionButton, "accept_friend"}, Case{row->rejectInviteButton, "reject_invite_friendship"}}) {
        sent.clear();
        tap(c.button);
        tap(c.button);
        EXPECT_EQ(sent, std::vector<std::string>{c.request}) << c.request << ": a second tap while waiting sends nothing";
        EXPECT_FALSE(enabled(row->actionButton) || enabled(row->rejectInviteButton)) << c.request;
        // sent.size() is 1 here, as the second tap added nothing, and that is the id the transport
        // gave the request. The error code keeps the invitation open, so the buttons must come
        // back and the next case can use the same row.
        const Json reply{{"req_id", static_cast<int32_t>(sent.size())}, {"err_code", 1}};
        Quillory::WebSocketCallbacks::Fire(c.request, &reply, nullptr, {});
        EXPECT_TRUE(enabled(row->actionButton) && enabled(row->rejectInviteButton)) << c.request;
    }

    // A hundred ids are enough for the list to count as full; they need no player records for
    // that.
    for (int i = 0; i < 100; ++i) FriendsList::Instance().FriendIds.insert("f" + std::to_string(i));
    sent.clear();
    tap(row->actionButton);
    EXPECT_TRUE(sent.empty());
    // With no request sent, no reply would ever come to release the buttons, so they must not have
    // been put into the waiting state.
    EXPECT_TRUE(enabled(row->actionButton) && enabled(row->rejectInviteButton));
}

}  // namespace
