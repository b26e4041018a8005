/*
 * Tests the join requests a player sends, the answers given to incoming ones, and kicks and
 * leaves. Calls go in through the shared ClansService; the fixture's Sent and Last show what went
 * out, Reply feeds an answer back, and the outcome is read from static events whose handlers write
 * into locals. While seen->ready is false nothing goes out, which the tests use to separate what
 * is recorded from what is sent.
 */
#include <memory>
#include <string>
#include <vector>

#include "ClansFixture.h"
#include "lobby/LobbyController.h"
#include "net/AuthorizationState.h"
#include "net/storage/PrefsStorage.h"
#include "social/clans/ClansService.h"

using namespace Quillory::Clans;
using Engine::Json;

namespace {

class ClanJoinRequestsTest : public ClansFixture {
protected:
    // The controller is initialised before the clan message arrives, so the tests start with a
    // current clan; declines and kicks go out under its id, 77.
    ClanJoinRequestsTest() {
        ClansController::EnsureInstance().Initialize();
        FullServerClanApply();
    }
    ClansService& service = ClansService::Instance();
};

TEST_F(ClanJoinRequestsTest, AsksKeepTheirEntriesUntilTheirReplies) {
    auto& joins = service.JoinRequests();
    int succeeded = 0;
    std::vector<std::pair<int32_t, int64_t>> failed;
    ClanJoinRequests::AskSucceeded().Add([&] { ++succeeded; }).Detach();
    ClanJoinRequests::AskFailed().Add([&](int32_t code, int64_t time) { failed.emplace_back(code, time); }).Detach();
    joins.Ask("5", "Me", "let me in");
    // Asking the same clan again adds a second entry instead of replacing the first, and takes the
    // next request id, 2.
    joins.Ask("5", "Me", "");
    EXPECT_EQ(Last("ask_to_join_clan"), (Json{{"clan_id", "5"}, {"name", "Me"}, {"text", ""}, {"req_id", 2}}));
    ASSERT_EQ(joins.OutgoingRequests().size(), 2u);
    // A refusal removes one entry, and the clan still counts as asked because its second entry is
    // left. Without a "time" in the reply the failure reports 0.
    Reply("ask_to_join_clan", Json{{"err_code", 1707}});
    EXPECT_EQ(joins.OutgoingRequests().size(), 1u);
    EXPECT_EQ(joins.OutgoingRequests()[0].message, "");  // the first entry of the clan went
    EXPECT_TRUE(joins.IsAsked("5"));
    Reply("ask_to_join_clan", Json::object(), false);  // answers no request of this client
    EXPECT_EQ(succeeded, 0);
    joins.Ask("6", "Me", "");
    Reply("ask_to_join_clan", Json::object());
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(joins.IsAsked("6"));
    joins.Ask("7", "Me", "");
    // Code 1710 empties the whole record: the entry still open for clan 5 and the asked clan 6 go
    // along with clan 7. The time arrives as text and is reported as the number 600.
    Reply("ask_to_join_clan", Json{{"err_code", 1710}, {"time", "600"}});
    EXPECT_TRUE(joins.AskedClans().empty());
    EXPECT_TRUE(joins.OutgoingRequests().empty());
    EXPECT_EQ(failed, (std::vector<std::pair<int32_t, int64_t>>{{1707, 0}, {1710, 600}}));
    // An offline ask is recorded but not sent.
    seen->ready = false;
    joins.Ask("8", "Me", "");
    EXPECT_TRUE(joins.IsAsked("8"));
    EXPECT_EQ(Sent("ask_to_join_clan"), 4u);
}

TEST_F(ClanJoinRequestsTest, DeclinesAndKicksSurviveARestartAndAreResentInTheLobbyOnly) {
    seen->ready = false;
    std::vector<std::string> rejected;
    ClanJoinRequests::RequestRejected().Add([&](const std::string& id) { rejected.push_back(id); }).Detach();
    service.JoinRequests().Reject("p1");
    service.KickedPlayers().Kick("p2");
    // The rejected event is raised by the call itself, before anything is sent.
    EXPECT_EQ(rejected, std::vector<std::string>{"p1"});
    EXPECT_TRUE(sent.empty());

    // A restart: new request objects read the stored lists.
    ClanJoinRequests joins;
    ClanKickedPlayers kicks;
    EXPECT_EQ(joins.RejectedRequests(), std::vector<std::string>{"p1"});
    EXPECT_EQ(kicks.KickedPlayers(), std::set<std::string>{"p2"});

    seen->ready = true;
    Quillory::AuthorizationState::Current().EnterAuthorized();  // outside the lobby
    EXPECT_EQ(Sent("reject_request_to_join_clan"), 0u);
    EXPECT_EQ(Sent("kick_from_clan"), 0u);
    Engine::GameObject::Create("Lobby")->AddComponent<Quillory::Lobby::LobbyController>();
    Quillory::AuthorizationState::Current().EnterAuthorized();
    // Both the service's objects and the restarted ones send theirs.
    EXPECT_EQ(Sent("reject_request_to_join_clan"), 2u);
    // The request id is compared with itself because its value does not matter here. The clan id
    // is text in this message but a number in the kick.
    EXPECT_EQ(Last("reject_request_to_join_clan"), (Json{{"clan_id", "77"}, {"receiver_id", "p1"}, {"req_id", Last("reject_request_to_join_clan")["req_id"]}}));
    EXPECT_EQ(Last("kick_from_clan")["clan_id"], 77);
    Reply("reject_request_to_join_clan", Json{{"err_code", 9}});  // any reply ends the entry
    Reply("kick_from_clan", Json::object());
    // Fresh objects read storage again, so they show that the replies emptied the stored lists
    // too; the key stays behind with an empty array.
    EXPECT_TRUE(ClanJoinRequests().RejectedRequests().empty());
    EXPECT_TRUE(ClanKickedPlayers().KickedPlayers().empty());
    EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty(ClanJoinRequests::kRejectedKey), "[]");
}

TEST_F(ClanJoinRequestsTest, AcceptAndLeaveRaiseTheirOutcomes) {
    std::vector<std::string> events;
    ClanJoinRequests::RequestAccepted().Add([&](const std::string& id) { events.push_back("accepted " + id); }).Detach();
    ClanJoinRequests::AcceptFailed().Add([&](int32_t c, const std::string& id) {
        events.push_back("accept failed " + std::to_string(c) + " " + id);
    }).Detach();
    ClanKickedPlayers::Left().Add([&] { events.push_back("left"); }).Detach();
    ClanKickedPlayers::LeaveFailed().Add([&] { events.push_back("leave failed"); }).Detach();
    const auto clan = ClansController::CurrentClan();
    service.JoinRequests().Accept("b", clan);
    EXPECT_EQ(Last("accept_request_to_join_clan")["receiver_id"], "b");
    Reply("accept_request_to_join_clan", Json{{"err_code", 1705}});
    // Without a clan the failure comes with no reply needed, under code 1; Leave(nullptr) further
    // down fails in the same way.
    service.JoinRequests().Accept("c", nullptr);
    service.KickedPlayers().Leave(clan);
    Reply("leave_clan", Json{{"err_code", 3}});
    Reply("leave_clan", Json::object(), false);  // another member's leave
    service.KickedPlayers().Leave(nullptr);
    // There is no "left" in the list, so the reply that belonged to another member's leave raised
    // no event here.
    EXPECT_EQ(events, (std::vector<std::string>{"accept failed 1705 b", "accept failed 1 c", "leave failed", "leave failed"}));
}

}  // namespace
