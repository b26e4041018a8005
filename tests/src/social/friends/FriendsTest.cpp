/*
 * Tests the friends list, invitations, the player's own presence and the lobby button with a
 * transport that records requests. A test calls a service, reads the recorded request, and then
 * plays the server by firing an event with the request's number and payload. The services answer
 * by changing their tables of friends and invitations and by raising signals, and the tests check
 * both. The tables belong to shared instances, so a test can also fill them directly to set up a
 * state, which raises no signal by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "lobby/LobbyFriendsButton.h"
#include "lobby/players/PlayerPublicInfo.h"
#include "lobby/players/PlayersInfoService.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketCallbacks.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/friends/AcceptFriendRequest.h"
#include "social/friends/FriendsController.h"
#include "social/friends/FriendsList.h"
#include "social/friends/IncomingFriendInvites.h"
#include "social/friends/LobbyFriendsService.h"
#include "social/friends/OnlineStatusService.h"
#include "social/friends/OutgoingFriendInvites.h"
#include "social/friends/RejectFriendInvite.h"
#include "social/friends/RemoveFriend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/ui/Label.h"
#include "support/TestWorld.h"
#include "ui/markers/UINotifier.h"

using Engine::Json;
using namespace Quillory::Friends;

namespace {

// The friends services with every request kept instead of sent; the server's side is fired
// through the socket client's handler table.
class Friends : public ::testing::Test {
protected:
    // Shared between the test and the recorder, because the recorder is handed over to the
    // transport while the test still needs to read the list. Here next is the number the coming
    // request will get, so the last request has next - 1.
    struct Sent {
        std::vector<std::pair<std::string, Json>> list;
        bool ready = true;
        int32_t next = 1;
    };
    struct Recorder : FriendsTransport {
        explicit Recorder(std::shared_ptr<Sent> sent) : sent(std::move(sent)) {}
        bool IsReady() override { return sent->ready; }
        int32_t Send(const std::string& event, Json payload) override {
            // While disconnected, a request is neither recorded nor numbered, and the caller gets
            // -1.
            if (!sent->ready) return -1;
            sent->list.emplace_back(event, std::move(payload));
            return sent->next++;
        }
        void Subscribe(const std::string& topic, Json payload) override {
            // The topic is stored in the payload under "type", so tests read it from there.
            // Subscribing and unsubscribing use up no request number and are recorded even when
            // ready is false.
            payload["type"] = topic;
            sent->list.emplace_back("subscribe", std::move(payload));
        }
        void Unsubscribe(const std::string& topic, Json payload) override {
            payload["type"] = topic;
            sent->list.emplace_back("unsubscribe", std::move(payload));
        }
        std::shared_ptr<Sent> sent;
    };

    Friends() {
        Quillory::MyPlayerInfo::SetPlayerId("me");
        // The recorder is set before the services are created, so whatever they send from then on
        // lands in the list. The members tw and sent are already built when this body runs.
        FriendsTransport::Set(std::make_unique<Recorder>(sent));
        FriendsList::Instance();
        OutgoingFriendInvites::Init();
        IncomingFriendInvites::Init();
        AcceptFriendRequest::Init();
        RejectFriendInvite::Init();
        Quillory::RemoveFriend::Init();
    }

    static void Fire(const std::string& event, const Json& data, Json request = nullptr) {
        // Without a request the handler gets an empty payload, which stands for an answer whose
        // request is not known.
        auto req = request.is_null() ? Quillory::SocketPayload() : std::make_shared<Json>(std::move(request));
        Quillory::WebSocketCallbacks::Fire(event, &data, req, {});
    }
    // The server's answer to the last request sent, with its payload as the stored one.
    void Answer(const std::string& event, Json extra = Json::object()) {
        const auto& [name, payload] = sent->list.back();
        ASSERT_EQ(name, event);
        extra["req_id"] = sent->next - 1;
        // The payload is copied for this call, so a handler may send more requests and grow the
        // list while it runs.
        Fire(event, extra, payload);
    }
    static tsl::ordered_set<std::string>& Ids() { return FriendsList::Instance().FriendIds; }
    static auto& SentTable() { return OutgoingFriendInvites::Instance().SentInvites; }
    static auto& Incoming() { return IncomingFriendInvites::Instance().Invites; }

    Testing::TestWorld tw;
    std::shared_ptr<Sent> sent = std::make_shared<Sent>();
};

TEST_F(Friends, TheListRaisesChangedOnlyOnceItHasGrown) {
    int changed = 0, added = 0;
    // The connections are kept in variables so that the handlers stay connected for the whole
    // test.
    auto changedConnection = FriendsList::Changed().Add([&] { ++changed; });
    auto addedConnection = FriendsList::FriendAdded().Add([&] { ++added; });
    // Put straight into the table, so the list has not grown through a server message and the flag
    // is still clear.
    Ids().insert("old");

    Fire("friends_list", Json{{"other", 1}});
    EXPECT_EQ(changed, 0) << "no \"friends\" key: nothing happens";
    Fire("friends_list", Json{{"friends", Json::array()}});
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(changed, 0) << "only removals while the grown flag is clear";
    Fire("friends_list", Json{{"friends", {"p1", "p2"}}});
    EXPECT_EQ(changed, 1);
    Fire("friends_list", Json{{"friends", {"p1"}}});
    EXPECT_EQ(changed, 2) << "the grown flag is never cleared";
    EXPECT_EQ(Ids().size(), 1u);

    Fire("friend_added", Json::object());
    Fire("friend_removed", Json::object());
    // Two more than before: both events raise Changed even without an id.
    EXPECT_EQ(changed, 4);
    EXPECT_EQ(added, 0) << "no id, no FriendAdded";
    Fire("friend_added", Json{{"id", "p3"}});
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(Ids().count("p3"));
    Fire("friend_removed", Json{{"id", "p3"}});
    EXPECT_FALSE(Ids().count("p3"));
}

TEST_F(Friends, RequestsCarryTheirKeysAndNothingIsSentWhileDisconnected) {
    FriendsController::SendInvite("p1", SuggestionOrigin::Local, nullptr);
    ASSERT_EQ(sent->list.size(), 1u);
    // On the wire the origin Local is 1.
    EXPECT_EQ(sent->list[0].second, (Json{{"whom", "p1"}, {"type", 0}, {"origin", 1}}));
    AcceptFriendRequest::Instance().Accept("p2", nullptr);
    EXPECT_EQ(sent->list.back().second, (Json{{"acceptee_id", "p2"}}));
    Quillory::RemoveFriend::Instance().Remove("p3", nullptr);
    // Removing a friend and rejecting an invitation use different events: reject_friendship here,
    // reject_invite_friendship for an invitation.
    EXPECT_EQ(sent->list.back(), (std::pair<std::string, Json>{"reject_friendship", Json{{"rejectee_id", "p3"}}}));

    sent->ready = false;
    bool called = false;
    // A refused request gives -1 and drops its callback at once: it is neither called nor left
    // among the pending ones.
    EXPECT_EQ(RejectFriendInvite::Instance().Reject("p4", [&](bool, bool) { called = true; }), -1);
    FriendsController::SendInvite("p4", SuggestionOrigin::None, [&](bool, bool) { called = true; });
    EXPECT_EQ(sent->list.size(), 3u);
    EXPECT_FALSE(called);
    EXPECT_EQ(RejectFriendInvite::Instance().PendingCount(), 0u);
}

TEST_F(Friends, RepliesFollowTheConvention) {
    // One answer to an accept request: its body, whether the request's payload comes with it, and
    // whether the friendship should result.
    struct Case {
        const char* name;
        Json reply;
        bool withPayload;
        bool applied;
    };
    // The callback runs once in each case. Without the stored payload there is no telling whom the
    // answer concerns, so even an answer without an error counts as failed.
    const Case cases[] = {
        {"success", Json::object(), true, true},
        {"server error", Json{{"err_code", 7}}, true, false},
        {"no stored payload", Json::object(), false, false},
    };
    for (const auto& c : cases) {
        // Set again for each case, because a failed one leaves the invitation in place and a
        // successful one leaves a friend behind.
        Incoming()["p1"] = 0;
        Ids().clear();
        std::vector<bool> results;
        int changed = 0;
        auto token = AcceptFriendRequest::AddChanged([&] { ++changed; });
        AcceptFriendRequest::Instance().Accept("p1", [&](bool ok, bool second) {
            results.push_back(ok);
            EXPECT_FALSE(second);
        });
        Json reply = c.reply;
        reply["req_id"] = sent->next - 1;
        Fire("accept_friend", reply, c.withPayload ? sent->list.back().second : Json(nullptr));
        ASSERT_EQ(results.size(), 1u) << c.name;
        EXPECT_EQ(results[0], c.applied) << c.name;
        EXPECT_EQ(Ids().count("p1") == 1, c.applied) << c.name;
        EXPECT_EQ(Incoming().count("p1") == 0, c.applied) << c.name;
        EXPECT_EQ(changed, c.applied ? 1 : 0) << c.name;
        // The handler refers to a counter that ends with this pass of the loop, so it is
        // disconnected before the next one.
        token.Disconnect();
    }
}

TEST_F(Friends, ReauthorisationDropsWaitingCallbacks) {
    bool called = false;
    AcceptFriendRequest::Instance().Accept("p1", [&](bool, bool) { called = true; });
    // Copied before authorising again, because that records a subscription and the last entry is
    // then no longer this request.
    const auto payload = sent->list.back().second;
    Quillory::AuthorizationState::Current().EnterAuthorized();
    // 1 is the number of the accept request, the first one sent in this test. The answer would
    // match, so a callback that is not called must have been dropped.
    Fire("accept_friend", Json{{"req_id", 1}}, payload);
    EXPECT_FALSE(called);
    // The outgoing invitations subscribe to their topic again.
    EXPECT_EQ(sent->list.back().first, "subscribe");
    EXPECT_EQ(sent->list.back().second["type"], "friend_invites");
}

TEST_F(Friends, OutgoingInvitationsFollowTheServer) {
    // A request to a player who already invited us makes a friend, with no sent entry.
    Incoming()["p1"] = 4;
    OutgoingFriendInvites::Instance().SendInvite("p1", SuggestionOrigin::None, nullptr);
    Answer("friend_request");
    EXPECT_TRUE(Ids().count("p1"));
    EXPECT_FALSE(SentTable().count("p1"));
    OutgoingFriendInvites::Instance().SendInvite("p2", SuggestionOrigin::None, nullptr);
    Answer("friend_request");
    ASSERT_TRUE(SentTable().count("p2"));
    EXPECT_EQ(SentTable()["p2"].status, SentStatus::Sent);

    // A delta list turns every other sent invitation into a rejected one; new ones are added.
    SentTable()["p3"] = SentInvite{SentStatus::Sent, 5};
    // The list names p3 and p4. So p2, sent before but not named, becomes rejected, p3 stays as it
    // is, and p4 gets a new entry.
    Fire("friend_invites", Json{{"delta", 1}, {"outcoming", Json::array({Json{{"id", "p3"}}, Json{{"id", "p4"}}})}});
    EXPECT_EQ(SentTable()["p2"].status, SentStatus::Rejected);
    EXPECT_EQ(SentTable()["p3"].status, SentStatus::Sent);
    EXPECT_EQ(SentTable()["p4"].status, SentStatus::Sent);

    // A rejection creates an entry even for a player who has none in the table.
    Fire("outcoming_invite_rejected", Json{{"id", "never"}});
    EXPECT_EQ(SentTable()["never"].status, SentStatus::Rejected);

    // The stored table reads back whole; a corrupt one starts empty.
    const auto back = OutgoingFriendInvites::Parse(OutgoingFriendInvites::Instance().ToJson().dump());
    ASSERT_EQ(back.size(), SentTable().size());
    EXPECT_EQ(back.at("p3").time, 5);
    EXPECT_EQ(back.at("p2").status, SentStatus::Rejected);
    EXPECT_TRUE(OutgoingFriendInvites::Parse("{not json").empty());
}

TEST_F(Friends, ARejectionIsForgottenADayLaterAndNeverDuringAMatch) {
    // The current time is passed in, so the test needs no clock and the base value is arbitrary.
    constexpr int64_t t = 1'700'000'000;
    SentTable()["r"] = SentInvite{SentStatus::Rejected, t};
    SentTable()["s"] = SentInvite{SentStatus::Sent, t};
    int expired = 0;
    auto expiredConnection = OutgoingFriendInvites::SentInvitesExpired().Add([&] { ++expired; });
    auto& out = OutgoingFriendInvites::Instance();
    // The limit is inclusive: one second before the full life the entry stays, and at exactly the
    // full life it goes.
    out.ExpireRejected(t + OutgoingFriendInvites::kRejectedLifeSeconds - 1, false);
    EXPECT_TRUE(SentTable().count("r"));
    out.ExpireRejected(t + OutgoingFriendInvites::kRejectedLifeSeconds, true);
    EXPECT_TRUE(SentTable().count("r")) << "kept while a match runs";
    out.ExpireRejected(t + OutgoingFriendInvites::kRejectedLifeSeconds, false);
    EXPECT_FALSE(SentTable().count("r"));
    // Only rejected entries expire; this one is just as old but still waits for an answer.
    EXPECT_TRUE(SentTable().count("s"));
    // Of the three calls only the one that removed something raised the signal.
    EXPECT_EQ(expired, 1);
}

TEST_F(Friends, IncomingInvitationsAndTheIgnoreSetting) {
    Ids().insert("friend");
    // One of the three entries survives: "a" is stored with its "o" value 5, "friend" is already
    // in the friends list, and the id 3 is not a string.
    Fire("friend_invites", Json{{"incoming", Json::array({Json{{"id", "a"}, {"o", 5}}, Json{{"id", "friend"}}, Json{{"id", 3}}})}});
    EXPECT_EQ(Incoming().size(), 1u);
    EXPECT_EQ(Incoming()["a"], 5);
    Fire("friend_invites", Json{{"delta", 1}, {"incoming", Json::array({Json{{"id", "b"}}})}});
    EXPECT_EQ(Incoming().size(), 2u) << "a delta adds";
    Fire("friend_invites", Json{{"incoming", Json::array({Json{{"id", "c"}}})}});
    EXPECT_EQ(Incoming().size(), 1u) << "a full list replaces";

    ::Core::Settings::IgnoreInvitesEnabled().SetValue(true);
    // Emptied so that the loop below sees only what this message causes.
    sent->list.clear();
    Fire("friend_invites", Json{{"delta", 1}, {"incoming", Json::array({Json{{"id", "c"}}, Json{{"id", "d"}}})}});
    std::vector<std::string> rejected;
    for (const auto& [event, payload] : sent->list) {
        EXPECT_NE(event, "players_info") << "no public information requested";
        if (event == "reject_invite_friendship") rejected.push_back(payload["rejectee_id"]);
    }
    EXPECT_EQ(rejected, (std::vector<std::string>{"c", "d"})) << "also the id already known";
    ::Core::Settings::IgnoreInvitesEnabled().SetValue(false);

    int done = 0;
    auto doneConnection = RejectFriendInvite::Done().Add([&] { ++done; });
    // An error answer neither empties the table nor raises Done.
    Fire("delete_friend_invites", Json{{"err_code", 2}});
    EXPECT_EQ(done, 0);
    Fire("delete_friend_invites", Json::object());
    EXPECT_TRUE(Incoming().empty());
    EXPECT_EQ(done, 1);
}

TEST_F(Friends, ControllerCapacity) {
    // Adds f0 to f98, which is 99 friends and still leaves room; the next one is the hundredth and
    // fills the list.
    for (int i = 0; i < 99; ++i) Ids().insert("f" + std::to_string(i));
    EXPECT_FALSE(FriendsController::IsFriendsListFull());
    Ids().insert("f99");
    EXPECT_TRUE(FriendsController::IsFriendsListFull());
}

TEST_F(Friends, RemovalForgetsTheFriendAndItsInvitation) {
    Ids().insert("p1");
    SentTable()["p1"] = SentInvite{SentStatus::Sent, 1};
    Quillory::RemoveFriend::Instance().Remove("p1", nullptr);
    // Both tables are checked after the server has answered, since it is the reply that completes
    // the removal.
    Answer("reject_friendship");
    EXPECT_FALSE(Ids().count("p1"));
    EXPECT_FALSE(SentTable().count("p1"));
}

// The own presence: a full update, then only what changed since the server confirmed it.
TEST_F(Friends, OnlineStatusSendsFullThenDifferences) {
    auto& status = OnlineStatusService::Instance();
    sent->list.clear();
    // Authorising sends the complete status. InLobby goes out as 3 and InGame, further down, as 7.
    status.OnAuthorized();
    ASSERT_EQ(sent->list.size(), 1u);
    const auto full = sent->list[0].second;
    EXPECT_EQ(full["online_status"], 3);
    EXPECT_TRUE(full.contains("rank") && full.contains("version") && full["type_device"] == 2);
    // Confirms the update by its number; from here on, changes are measured against what it
    // contained.
    Fire("update_player_online", Json{{"req_id", sent->next - 1}});

    status.SetStatus(Quillory::Friends::OnlineStatus::InLobby, false);
    EXPECT_EQ(sent->list.size(), 1u) << "same status, nothing sent";
    status.SetStatus(Quillory::Friends::OnlineStatus::InGame, false);
    ASSERT_EQ(sent->list.size(), 2u);
    EXPECT_EQ(sent->list[1].second["online_status"], 7);
    EXPECT_FALSE(sent->list[1].second.contains("version")) << "a difference only";
    EXPECT_EQ(sent->list[1].second["room_name"], "");
    // After a refusal the service can no longer rely on what the server holds, so the next update
    // has to be complete.
    Fire("update_player_online", Json{{"err_code", 5}});
    status.SetStatus(Quillory::Friends::OnlineStatus::InLobby, false);
    EXPECT_TRUE(sent->list.back().second.contains("version")) << "after an error, everything again";

    // A delayed change is overtaken by a later one.
    const size_t before = sent->list.size();
    // The delayed InClan is still waiting after 2 seconds. InGame is sent at once and cancels it,
    // so the 5 seconds that follow send nothing more, and just one message is added.
    status.SetStatus(Quillory::Friends::OnlineStatus::InClan, true);
    status.Tick(2.0f);
    status.SetStatus(Quillory::Friends::OnlineStatus::InGame, false);
    status.Tick(5.0f);
    EXPECT_EQ(status.Own(), Quillory::Friends::OnlineStatus::InGame);
    EXPECT_EQ(sent->list.size(), before + 1);
}

// A change back to the confirmed status while the previous update is unanswered still goes out.
TEST_F(Friends, OnlineStatusDiffersFromTheUpdatesInFlight) {
    auto& status = OnlineStatusService::Instance();
    status.OnAuthorized();
    Fire("update_player_online", Json{{"req_id", sent->next - 1}});
    sent->list.clear();
    status.SetStatus(Quillory::Friends::OnlineStatus::InClan, false);
    // Kept because the next change takes a newer number, and the two updates are confirmed one by
    // one.
    const int32_t inClan = sent->next - 1;
    // InLobby equals the confirmed status, but InClan is already on its way. Compared with the
    // confirmed status alone, nothing would be sent and the server would be left with InClan.
    status.SetStatus(Quillory::Friends::OnlineStatus::InLobby, false);
    ASSERT_EQ(sent->list.size(), 2u);
    EXPECT_EQ(sent->list[1].second["online_status"], 3);
    Fire("update_player_online", Json{{"req_id", inClan}});
    Fire("update_player_online", Json{{"req_id", sent->next - 1}});
    status.SetStatus(Quillory::Friends::OnlineStatus::InClan, false);
    ASSERT_EQ(sent->list.size(), 3u);
    EXPECT_EQ(sent->list[2].second.size(), 1u) << "both answered: a difference only";
}

TEST_F(Friends, OnlineStatusWatchRules) {
    auto& status = OnlineStatusService::Instance();
    sent->list.clear();
    // The player's own id is left out of the subscription.
    status.Watch({"me", "a", "b"});
    ASSERT_EQ(sent->list.size(), 1u);
    EXPECT_EQ(sent->list[0].second["type"], "player_online");
    EXPECT_EQ(sent->list[0].second["list"], (Json{"a", "b"}));
    status.Watch({"a", "me"});
    EXPECT_EQ(sent->list.size(), 1u) << "nothing new, no message";

    // Statuses arrive as one object per player. 3 is InLobby, and 42 has no matching status and is
    // read as None.
    Fire("player_online", Json{{"a", Json{{"online_status", 3}}}, {"b", Json{{"online_status", 42}}}});
    EXPECT_EQ(status.StatusOf("a"), Quillory::Friends::OnlineStatus::InLobby);
    EXPECT_EQ(status.StatusOf("b"), Quillory::Friends::OnlineStatus::None) << "outside the enumeration";
    // A value that is not an object also sets the player back to None.
    Fire("player_online", Json{{"a", 0}});
    EXPECT_EQ(status.StatusOf("a"), Quillory::Friends::OnlineStatus::None);

    // An id that was never watched is passed on in the message all the same.
    status.Unwatch({"a", "zz"});
    EXPECT_EQ(sent->list.back().first, "unsubscribe");
    EXPECT_EQ(sent->list.back().second["list"], (Json{"a", "zz"}));
    status.UnwatchAll();
    // A list with the single entry "-1" ends every subscription, so the ids are not listed one by
    // one.
    EXPECT_EQ(sent->list.back().second["list"], (Json::array({"-1"})));
    EXPECT_TRUE(status.Watched().empty());
}

// The lobby's friends button: its badge counts the invitations; with friends it watches them
// and marks one that is online with a known record; without friends it sends nothing.
TEST_F(Friends, TheLobbyButtonCountsInvitationsAndMarksAWatchedOnlineFriend) {
    // Bound before the button becomes active, since the button reaches the friends through this
    // interface.
    Engine::Services::Of(tw.world()).Bind<Quillory::Lobby::ILobbyFriends>(std::make_shared<LobbyFriendsService>());
    OnlineStatusService::Instance();
    auto* go = Engine::GameObject::Create("FriendsButton");
    // Kept inactive until the mark and the badge are wired, so that the components start with
    // their links in place.
    go->SetActive(false);
    auto* button = go->AddComponent<Quillory::Lobby::LobbyFriendsButton>();
    auto* mark = Engine::GameObject::Create("OnlineMark", go->transform());
    button->markOnlineFriends = mark;
    auto* badgeGo = Engine::GameObject::Create("Badge", go->transform());
    auto* badge = badgeGo->AddComponent<Quillory::Markers::UINotifier>();
    badge->notifTag = Quillory::Markers::UINotifierTag::friendInvites;
    badge->countLabel = Engine::GameObject::Create("Count", badgeGo->transform())->AddComponent<Gui::Label>();
    go->SetActive(true);
    sent->list.clear();
    tw.Step(10);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(badgeGo->activeSelf());
    EXPECT_TRUE(sent->list.empty()) << "no friends: nothing sent";

    Incoming()["p2"] = 0;
    // Writing to the table tells nobody, so the signal that updates the badge is raised by hand.
    IncomingFriendInvites::RaiseChanged();
    EXPECT_TRUE(badgeGo->activeSelf());
    EXPECT_EQ(badge->countLabel->text(), "1");

    // No signal follows this insert, so the button has to notice the new friend during the next
    // steps and start watching.
    Ids().insert("p1");
    tw.Step(2);
    ASSERT_FALSE(sent->list.empty());
    EXPECT_EQ(sent->list[0].first, "subscribe");
    EXPECT_EQ(sent->list[0].second["list"], (Json{"p1"}));
    Fire("player_online", Json{{"p1", Json{{"online_status", 3}}}});
    EXPECT_FALSE(mark->activeSelf()) << "no public record yet";
    Quillory::Lobby::PlayersInfoService::Instance().FriendInfos["p1"] = std::make_shared<Quillory::Lobby::PlayerPublicInfo>();
    // The status is sent again because adding the record raises nothing; the mark is decided anew
    // when the report arrives.
    Fire("player_online", Json{{"p1", Json{{"online_status", 3}}}});
    EXPECT_TRUE(mark->activeSelf());
    Fire("player_online", Json{{"p1", Json{{"online_status", 1}}}});
    EXPECT_FALSE(mark->activeSelf()) << "offline";

    // Disabled, it follows nothing.
    go->SetActive(false);
    // The mark was already off, so this is a report that would have turned it on while the button
    // was active.
    Fire("player_online", Json{{"p1", Json{{"online_status", 3}}}});
    EXPECT_FALSE(mark->activeSelf());
}

}  // namespace
