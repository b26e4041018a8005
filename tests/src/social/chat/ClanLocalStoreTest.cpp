/*
 * Checks the rules by which the local store accepts, counts, drops and persists chat entries.
 * Messages are added with hand-picked times, because time decides duplicates, which entry is
 * oldest and whether an entry predates the player's joining. The unread count is kept along with
 * the lists and recounted from the stored flags at Load. Save and Load go through preference keys
 * that end in the player id, so the id must be right before either is called.
 */
#include "ClanChatFixture.h"

#include "net/storage/PrefsStorage.h"
#include "social/chat/ClanChatController.h"

using namespace Quillory::Chat;
using Role = Quillory::Clans::ClanMember::Role;

namespace {

using ClanLocalStoreTest = ClanChatFixture;

// Unread by default and sent by someone else, so a plain Text raises the unread count unless a
// rule prevents it.
std::shared_ptr<ClanTextMessage> Text(double time, const std::string& sender = "other", bool read = false) {
    return std::make_shared<ClanTextMessage>(time, sender, "Other", "hi", false, read);
}
// The target matters for join requests, which are removed by target; other tests can leave it at
// the default.
std::shared_ptr<ClanServiceMessage> Service(double time, ClanServiceAction action = ClanServiceAction::JoinedClan,
                                            const std::string& target = "t") {
    return std::make_shared<ClanServiceMessage>(time, "s", "S", target, "T", "", static_cast<int64_t>(action), false);
}

TEST_F(ClanLocalStoreTest, CapsDropTheOldestAndItsUnreadCount) {
    // The message with time 1000 alone is unread. When the 101st message pushes it out, the count
    // must fall from 1 to 0.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(store.AddMessage(Text(1000 + i, "other", i != 0)));
    EXPECT_EQ(store.UnreadCount(), 1);  // only the first is unread
    EXPECT_TRUE(store.AddMessage(Text(2000, "other", true)));
    EXPECT_EQ(store.Messages().size(), 100u);
    EXPECT_EQ(store.Messages().front()->TimeStamp, 1001);
    EXPECT_EQ(store.UnreadCount(), 0);

    // All 21 are unread and the cap is 20, so one addition also drops the oldest: 21 - 1 = 20, and
    // the list starts at 1001.
    for (int i = 0; i < 21; ++i) ASSERT_TRUE(store.AddServiceMessage(Service(1000 + i)));
    EXPECT_EQ(store.ServiceMessages().size(), 20u);
    EXPECT_EQ(store.ServiceMessages().front()->TimeStamp, 1001);
    EXPECT_EQ(store.UnreadCount(), 20);
}

// Two text messages count as the same when their times differ by 0.000005 but not by 0.00002.
// Service messages are matched more coarsely: 0.005 is the same, 0.02 is not. AddMessage and
// AddServiceMessage return false for a duplicate.
TEST_F(ClanLocalStoreTest, DuplicatesByTheirTolerances) {
    ASSERT_TRUE(store.AddMessage(Text(500)));
    EXPECT_FALSE(store.AddMessage(Text(500.000005)));
    EXPECT_TRUE(store.AddMessage(Text(500.00002)));
    ASSERT_TRUE(store.AddServiceMessage(Service(700)));
    EXPECT_FALSE(store.AddServiceMessage(Service(700.005)));
    EXPECT_TRUE(store.AddServiceMessage(Service(700.02)));
}

TEST_F(ClanLocalStoreTest, UnreadFollowsTheJoinTimeTheSenderAndTheVisibleChat) {
    // Joined at 1000, so the entries at 999 and 998 are from before the player's time and are
    // stored as read.
    JoinClan(Role::Member, 1000);
    EXPECT_TRUE(store.AddMessage(Text(999)));
    EXPECT_TRUE(store.Messages().back()->HasRead);
    EXPECT_TRUE(store.AddServiceMessage(Service(998)));
    EXPECT_TRUE(store.ServiceMessages().back()->HasRead);
    EXPECT_EQ(store.UnreadCount(), 0);
    // The player's own message never raises the count, nor one without a sender.
    store.AddMessage(Text(1001, kMe));
    store.AddMessage(Text(1002, ""));
    EXPECT_EQ(store.UnreadCount(), 0);
    // These two are later than the joining and come from others, so each adds one.
    store.AddMessage(Text(1003));
    store.AddServiceMessage(Service(1004));
    EXPECT_EQ(store.UnreadCount(), 2);
    // While the chat shows, everything arrives read.
    seen->visible = true;
    store.AddMessage(Text(1005));
    EXPECT_EQ(store.UnreadCount(), 2);
    // Stored unread, the own message counts at loading.
    seen->visible = false;
    // Without a clan there is no join time to take into account while loading.
    clan.reset();
    store.Save();
    store.Load();
    // Load counts the stored flags without looking at the sender: 1001 by the player, 1002 without
    // a sender, 1003 and the service message 1004. The entries at 998, 999 and 1005 were stored as
    // read.
    EXPECT_EQ(store.UnreadCount(), 4);
}

TEST_F(ClanLocalStoreTest, JoinRequestsByRole) {
    struct Case {
        const char* name;
        // An empty role stands for a player without a clan.
        std::optional<Role> role;
        bool kept;
    };
    for (const auto& c : std::vector<Case>{{"member", Role::Member, false},
                                           {"leader", Role::ClanLeader, true},
                                           {"admin", Role::Admin, true},
                                           {"no clan", std::nullopt, true}}) {
        // Every case uses the time 100, so the previous case's request must go first or the new
        // one could be refused as a duplicate.
        ClanChatController::ClearChat();
        clan.reset();
        if (c.role) JoinClan(*c.role, 0);
        EXPECT_EQ(store.AddServiceMessage(Service(100, ClanServiceAction::RequestToJoin)), c.kept) << c.name;
    }
    // Not among the members: kept.
    JoinClan(Role::Member, 0);
    // The clan still exists and the role was Member, but the player can no longer be looked up, so
    // the rule for plain members does not apply.
    clan->LoadedMembers().clear();
    // The time 200 keeps clear of the request at 100 that the last case left in the store.
    EXPECT_TRUE(store.AddServiceMessage(Service(200, ClanServiceAction::RequestToJoin)));
}

TEST_F(ClanLocalStoreTest, RemovalsNeverTakeTheCountBelowZero) {
    store.AddServiceMessage(Service(1, ClanServiceAction::RequestToJoin, "a"));
    store.AddServiceMessage(Service(2, ClanServiceAction::RequestToJoin, "a"));
    store.AddServiceMessage(Service(3, ClanServiceAction::RequestToJoin, "b"));
    store.AddServiceMessage(Service(4, ClanServiceAction::LeftClan, "a"));
    int changed = 0;
    store.Changed().Add([&changed] { ++changed; }).Detach();
    // Forced below the number of unread entries on purpose: taking out two requests would give 1 -
    // 2 = -1, and the count must stop at zero.
    store.SetUnreadCount(1);
    store.RemoveJoinRequestsFor("a");
    EXPECT_EQ(store.UnreadCount(), 0);
    // The request for "b" stays, and so does the LeftClan notice for "a": the removal looks at the
    // action as well as the target.
    EXPECT_EQ(store.ServiceMessages().size(), 2u);
    // Two entries went, but the event was raised once for the whole removal.
    EXPECT_EQ(changed, 1);
    store.RemoveAllJoinRequests();
    EXPECT_EQ(store.ServiceMessages().size(), 1u);
    EXPECT_EQ(store.UnreadCount(), 0);
    // Marking an entry read, even twice, must not lower a count that is already zero.
    store.MarkRead(*store.ServiceMessages().front());
    store.MarkRead(*store.ServiceMessages().front());
    EXPECT_EQ(store.UnreadCount(), 0);
    store.SetUnreadCount(-5);
    EXPECT_EQ(store.UnreadCount(), 0);

    store.AddServiceMessage(Service(10, ClanServiceAction::RequestToJoin, "c"));
    store.SetUnreadCount(3);
    // An admin may see join requests, so nothing goes. For a plain member the request for "c" is
    // dropped, leaving the LeftClan notice, and the count falls from 3 to 2.
    store.DropJoinRequestsForRole(static_cast<int32_t>(Role::Admin));
    EXPECT_EQ(store.ServiceMessages().size(), 2u);
    store.DropJoinRequestsForRole(static_cast<int32_t>(Role::Member));
    EXPECT_EQ(store.ServiceMessages().size(), 1u);
    EXPECT_EQ(store.UnreadCount(), 2);
}

TEST_F(ClanLocalStoreTest, StoredListsRoundTripPerPlayer) {
    // With nothing stored yet, loading gives empty lists and a zero count.
    store.Load();
    EXPECT_TRUE(store.Messages().empty() && store.PendingMessages().empty() && store.ServiceMessages().empty());
    EXPECT_EQ(store.UnreadCount(), 0);

    store.AddMessage(Text(10));
    // Pushed straight into the list and already read, so it adds nothing to the count after
    // loading.
    store.PendingMessages().push_back(Text(20, kMe, true));
    store.AddServiceMessage(Service(30, ClanServiceAction::BecomeAdmin));
    store.Save();
    auto& prefs = Quillory::PrefsStorage::Instance();
    EXPECT_TRUE(prefs.HasString("ClanMessageKey-me"));
    // Emptied in memory, so whatever appears after Load must have come from the preferences.
    store.Messages().clear();
    store.PendingMessages().clear();
    store.ServiceMessages().clear();
    store.Load();
    ASSERT_EQ(store.Messages().size(), 1u);
    EXPECT_EQ(store.Messages()[0]->SenderID, "other");
    EXPECT_EQ(store.Messages()[0]->TextMessage, "hi");
    ASSERT_EQ(store.PendingMessages().size(), 1u);
    EXPECT_EQ(store.PendingMessages()[0]->TimeStamp, 20);
    ASSERT_EQ(store.ServiceMessages().size(), 1u);
    EXPECT_EQ(store.ServiceMessages()[0]->Action, ClanServiceAction::BecomeAdmin);
    EXPECT_EQ(store.ServiceMessages()[0]->TargetID, "t");
    // The text message at 10 and the service message at 30; both were stored unread.
    EXPECT_EQ(store.UnreadCount(), 2);

    // Another player on the device has a chat of its own.
    Quillory::MyPlayerInfo::SetPlayerId(std::string("someone"));
    store.Load();
    EXPECT_TRUE(store.Messages().empty());

    // Empty lists are written as arrays.
    ClanChatController::ClearChat();
    // ClearChat also writes the emptied lists, under the key of the current player.
    EXPECT_EQ(prefs.GetStringOrEmpty("ClanMessageKey-someone"), "[]");
    EXPECT_EQ(store.LastMessageTime(), 0);
}

TEST_F(ClanLocalStoreTest, AnUndecodableListLoadsAsEmptyAndTheOthersStillLoad) {
    store.AddServiceMessage(Service(30));
    store.Save();
    auto& prefs = Quillory::PrefsStorage::Instance();
    // Three ways to be undecodable: valid JSON that is not an array, text that is not JSON, and an
    // array that is never closed.
    for (const char* bad : {"{}", "not json", "[1, {\"time\": \"x\"}"}) {
        prefs.SetString("ClanMessageKey-me", bad);
        prefs.SetString("ClanMessageSendKey-me", bad);
        // Cleared each round, so the line found below belongs to the current bad value.
        tw.ClearLogs();
        store.Load();
        EXPECT_TRUE(store.Messages().empty()) << bad;
        EXPECT_TRUE(store.PendingMessages().empty()) << bad;
        // The service list sits under its own key and was left intact, so the damage to the other
        // two does not reach it.
        EXPECT_EQ(store.ServiceMessages().size(), 1u) << bad;
        EXPECT_TRUE(tw.HasLineContaining("[ClanLocalStore.Load] Stored list ClanMessageKey-me is not a JSON array")) << bad;
    }
}

}  // namespace
