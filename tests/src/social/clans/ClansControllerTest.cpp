/*
 * Exercises the clans controller from sign-in through cached, full and delta updates to leaving,
 * deletion and account change. Server replies go in either directly through ApplyClanUpdate or
 * through the socket callbacks, and the results are read from three places: the clan object, the
 * stored cache string and the recorded events, chat calls and window texts. A test that needs a
 * cached clan must store it before it first calls controller() and signs in, since that is when
 * the cache is read.
 */
#include <memory>
#include <string>
#include <vector>

#include "ClansFixture.h"
#include "net/AuthorizationState.h"
#include "net/storage/PrefsStorage.h"
#include "signin/AuthSceneController.h"
#include "social/clans/ClanDeleteRequest.h"
#include "social/clans/ClansService.h"
#include "social/clans/DeltaClanParser.h"
#include "social/clans/FullStoredClan.h"

using namespace Quillory::Clans;
using Engine::Json;
using Quillory::PrefsStorage;

namespace {

// Listens to the controller's static events before any controller exists, so announcements made
// during start-up are recorded too. The controller is left to the test to create, which gives it
// time to prepare the cache or the clans level.
class ClansControllerTest : public ClansFixture {
protected:
    ClansControllerTest() {
        ClansController::ClanChanged().Add([this] { events.push_back("changed"); }).Detach();
        ClansController::ClanUpdated().Add([this] { events.push_back("updated"); }).Detach();
        ClansController::ClanDataChanged().Add(
            [this](ClanDataEntity s) { events.push_back("data " + std::to_string(static_cast<int32_t>(s))); }).Detach();
    }
    static void Store(const std::string& playerId, const Json& clan) {
        PrefsStorage::Instance().SetString(ClansController::CacheKey(playerId), clan.dump());
    }
    // The stored form of clan "77" with the members.
    static Json StoredClan(Json members) {
        // The stored form is flat: the members sit beside the core fields. ServerClan instead
        // nests them as "clan_core" and "clan_members" under "clan".
        Json clan = Core();
        clan["clan_members"] = std::move(members);
        return clan;
    }
    static std::string Cached(const std::string& playerId = kMe) {
        return PrefsStorage::Instance().GetStringOrEmpty(ClansController::CacheKey(playerId));
    }
    // Applies the reply as a complete clan. The parser passed in decides how a reply is read, so a
    // partial reply needs DeltaClanParser instead.
    void Apply(const Json& reply) {
        FullServerClan parser;
        controller().ApplyClanUpdate(&reply, &parser);
    }
    ClansController& controller() { return ClansController::EnsureInstance(); }
    void SignIn() { Quillory::AuthorizationState::Current().EnterAuthorized(); }
    std::vector<std::string> events;
};

TEST_F(ClansControllerTest, StartUpAnnouncesTheCachedClanOnlyAsData) {
    Store(kMe, StoredClan(Json::array({Member(kMe, 0)})));
    controller();
    // Creating the controller is not enough; it becomes ready with the sign-in.
    EXPECT_FALSE(controller().IsReady());
    SignIn();
    EXPECT_TRUE(controller().IsReady());
    ASSERT_NE(ClansController::CurrentClan(), nullptr);
    EXPECT_EQ(ClansController::CurrentClan()->Id(), "77");
    EXPECT_EQ(events, std::vector<std::string>{"data 255"});
    // The 0 is the role the cached clan gives the player.
    EXPECT_EQ(chat, (std::vector<std::string>{"load", "drop for 0"}));
    EXPECT_TRUE(ClansController::IsMember(kMe));
    EXPECT_TRUE(ClansController::IsCurrentClan("77"));
    EXPECT_TRUE(ClansController::HasAnyRole(kMe, {ClanMember::Role::Admin, ClanMember::Role::Member}));
    EXPECT_FALSE(ClansController::IsLeader(kMe));
}

TEST_F(ClansControllerTest, BelowTheClansLevelThereIsNoClanAndUpdatesAreIgnored) {
    // Must come before the sign-in, so that the cached clan is judged against level 9 and not the
    // fixture's 0.
    SetClansLevel(9);
    Store(kMe, StoredClan(Json::array({Member(kMe, 0)})));
    controller();
    SignIn();
    EXPECT_TRUE(controller().IsReady());
    EXPECT_EQ(ClansController::CurrentClan(), nullptr);
    EXPECT_EQ(ClansController::CurrentNumericId(), 0);
    // Id "88" differs from the cached "77", so this is a clan the controller has not seen.
    Apply(ServerClan(Json::array({Member(kMe, 1)}), Json::object(), "88"));
    EXPECT_EQ(controller().HeldClan(), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(ClansControllerTest, FullUpdatesKeepTheClanObjectAndTheCacheHoldsOnlyTheOwnClan) {
    controller();
    SignIn();
    // Signing in without a clan stores an empty object, not an empty string.
    EXPECT_EQ(Cached(), "{}");
    Apply(ServerClan(Json::array({Member(kMe, 1), Member("b", 0)})));
    const auto held = ClansController::CurrentClan();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"updated", "data 255"}));
    const std::string written = Cached();
    EXPECT_NE(written.find("\"77\""), std::string::npos);
    events.clear();
    Json renamed = ServerClan(Json::array({Member(kMe, 1), Member("b", 0)}));
    renamed["clan"]["clan_core"]["name"] = "Lions";
    Apply(renamed);
    // The update changes the existing object in place, so a pointer taken earlier stays current
    // and shows the new name.
    EXPECT_EQ(ClansController::CurrentClan(), held);
    EXPECT_EQ(held->Name(), "Lions");
    EXPECT_EQ(events, std::vector<std::string>{"data 255"});
    EXPECT_NE(Cached(), written);
    // A list without the player: applied, not written.
    const std::string before = Cached();
    // The member list is replaced, from two entries to one, but a clan that no longer lists the
    // player must not overwrite the player's cache.
    Apply(ServerClan(Json::array({Member("b", 1)})));
    EXPECT_EQ(held->Members().size(), 1u);
    EXPECT_EQ(Cached(), before);

    // The pushed deltas: an error is ignored, a member delta applied, a deleting delta clears.
    events.clear();
    // Carries the same deleting delta as the next message, so only the error code can be what
    // keeps the clan.
    Json failed{{"err_code", 5}, {"clan", {{"clan_core", {{"delta", -1}}}}}};
    Quillory::WebSocketCallbacks::Fire("get_full_clan_delta", &failed, nullptr, {});
    EXPECT_EQ(ClansController::CurrentClan(), held);
    Json gone{{"clan", {{"clan_core", {{"delta", -1}}}}}};
    Quillory::WebSocketCallbacks::Fire("get_full_clan_delta", &gone, nullptr, {});
    EXPECT_EQ(ClansController::CurrentClan(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"changed"});
    EXPECT_EQ(Cached(), "{}");
}

TEST_F(ClansControllerTest, LeavingWritesAnEmptyCacheAndClearsTheListsOfTheClan) {
    controller();
    SignIn();
    Apply(ServerClan(Json::array({Member(kMe, 1)})));
    auto& service = ClansService::Instance();
    // While the socket is down Send records nothing and returns -1, so neither "x" nor "y" can be
    // answered before the clan is left.
    seen->ready = false;
    service.JoinRequests().Reject("x");
    service.KickedPlayers().Kick("y");
    seen->ready = true;
    chat.clear();
    events.clear();
    // Has to precede Reply, which looks up the recorded "leave_clan" request to copy its req_id
    // into the answer.
    service.KickedPlayers().Leave(ClansController::CurrentClan());
    Reply("leave_clan", Json::object());
    EXPECT_EQ(ClansController::CurrentClan(), nullptr);
    EXPECT_EQ(Cached(), "{}");
    EXPECT_EQ(events, std::vector<std::string>{"changed"});
    EXPECT_TRUE(service.JoinRequests().RejectedRequests().empty());
    EXPECT_TRUE(service.KickedPlayers().KickedPlayers().empty());
    EXPECT_EQ(chat, (std::vector<std::string>{"clear", "clear"}));
    EXPECT_TRUE(tw.HasLine("Not Implemented Yet!"));
}

TEST_F(ClansControllerTest, AcceptingTheLastPlaceClearsTheOtherRequestsAndInvitations) {
    controller();
    SignIn();
    Json reply = ServerClan(Json::array({Member(kMe, 1)}),
                            Json{{"clan_incoming_requests", Json::array({Json{{"id", "b"}, {"name", "B"}, {"message", ""}, {"ctime", "100"}},
                                                                         Json{{"id", "c"}, {"name", "C"}, {"message", "hi"}, {"ctime", "101"}}})}});
    // One member and a limit of 2 leave a single place, so accepting "b" fills the clan.
    reply["clan"]["clan_core"]["limit"] = 2;
    Apply(reply);
    const auto clan = ClansController::CurrentClan();
    ASSERT_EQ(clan->Requests().size(), 2u);
    // Added by hand, as the reply brings no invitations; otherwise the emptiness check below would
    // prove nothing.
    clan->Invites().push_back(std::string("z"));
    chat.clear();
    // Raised directly, without a request over the socket, so this covers only the controller's
    // reaction.
    ClanJoinRequests::RequestAccepted().Raise("b");
    EXPECT_EQ(clan->MemberIds(), (std::vector<std::string>{kMe, "b"}));
    EXPECT_TRUE(clan->Requests().empty());
    EXPECT_TRUE(clan->Invites().empty());
    // The accepted player's requests are removed first; "remove all" follows because the clan is
    // now full.
    EXPECT_EQ(chat, (std::vector<std::string>{"remove b", "remove b", "remove all"}));
    // Accepted twice: nothing more.
    ClanJoinRequests::RequestAccepted().Raise("b");
    EXPECT_EQ(clan->Members().size(), 2u);
    // A declined request is dropped from the next full update.
    Json again = reply;
    // With room for 5 the clan is not full, so a missing request can only be due to the rejection.
    again["clan"]["clan_core"]["limit"] = 5;
    ClansService::Instance().JoinRequests().Reject("c");
    Apply(again);
    ASSERT_EQ(clan->Requests().size(), 1u);
    // "c" is filtered out although the server still lists it; "b" was not rejected and stays.
    EXPECT_EQ(clan->Requests()[0].id, "b");
}

TEST_F(ClansControllerTest, ReactionsShowTheErrorTextsOnceAfterRepeatedSignIns) {
    controller();
    // Signing in again must not attach the handlers a second time, or each text below would appear
    // more than once.
    SignIn();
    SignIn();
    SignIn();
    ClanJoinRequests::AskFailed().Raise(1707, 0);
    ClanCreateRequest::Failed().Raise(1703, "");
    ClanCreateRequest::Failed().Raise(1710, "60");
    ClanJoinRequests::AcceptFailed().Raise(1705, "b");
    ClanDeleteRequest::Failed().Raise(1708, "");
    ClanDeleteRequest::Failed().Raise(1708, "");  // the first removed both delete handlers
    // Six failures give five texts, in the order raised. The keys stand alone, so ShowInfo was
    // used: ShowInfoFormat would have recorded "key_0715 60" for the third.
    EXPECT_EQ(shown, (std::vector<std::string>{"key_0713", "key_0714", "key_0715", "key_0652", "key_0718"}));
    Apply(ServerClan(Json::array({Member(kMe, 1)})));
    // Without its handler, which the failure above removed, this event leaves the clan in place.
    ClanDeleteRequest::Deleted().Raise();
    EXPECT_NE(ClansController::CurrentClan(), nullptr);
}

TEST_F(ClansControllerTest, APromotionOfThePlayerShowsTheNewRole) {
    controller();
    SignIn();
    // The first clan sets the player's role without announcing it; only a later difference is
    // shown.
    Apply(ServerClan(Json::array({Member(kMe, 0), Member("boss", 1)})));
    EXPECT_TRUE(shown.empty());
    Apply(ServerClan(Json::array({Member(kMe, 2), Member("boss", 1)})));
    ASSERT_EQ(shown.size(), 1u);
    // rfind from position 0 tests for a prefix. Role 2 gives the tag [3883FF], and the rest of the
    // text is left open.
    EXPECT_EQ(shown[0].rfind("key_0654 [3883FF]", 0), 0u) << shown[0];
    // The same through a pushed delta.
    Json delta{{"clan", {{"clan_members", Json::array({Json{{"id", kMe}, {"role", 0}}})}}}};
    DeltaClanParser parser;
    controller().ApplyClanUpdate(&delta, &parser);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].rfind("key_0654 [D3D3D3]", 0), 0u) << shown[1];
}

TEST_F(ClansControllerTest, AnAccountChangeWaitsForTheProgressSyncAndReadsTheNewPlayersCache) {
    // Without a player id the key has no suffix, not even the dash.
    EXPECT_EQ(ClansController::CacheKey(""), "Clan.MyClanCache");
    EXPECT_EQ(ClansController::CacheKey("p"), "Clan.MyClanCache-p");
    Store("other", StoredClan(Json::array({Member("other", 1)})));
    controller();
    SignIn();
    Apply(ServerClan(Json::array({Member(kMe, 1)})));
    // Cleared before the id changes, so that the controller finds the sync unfinished when it
    // starts to switch.
    Quillory::AuthSceneController::S().isProgressSynchronized = false;
    Quillory::MyPlayerInfo::SetPlayerId(std::string("other"));
    EXPECT_FALSE(controller().IsReady());
    EXPECT_EQ(ClansController::CurrentClan(), nullptr);
    // Time alone does not end the wait; the flag has to be set.
    tw.Step(5);
    EXPECT_FALSE(controller().IsReady());
    Quillory::AuthSceneController::S().isProgressSynchronized = true;
    tw.Step(2);
    EXPECT_TRUE(controller().IsReady());
    ASSERT_NE(ClansController::CurrentClan(), nullptr);
    // "boss" is the creator_id of the stored core and not among its members, so the leader is not
    // looked up by role: "other" holds role 1 here.
    EXPECT_TRUE(ClansController::IsLeader("boss"));
    EXPECT_TRUE(ClansController::IsMember("other"));
    EXPECT_NE(Cached(kMe).find("\"77\""), std::string::npos);  // the first player's cache stays
}

TEST_F(ClansControllerTest, ACacheThatIsNoClanCountsAsNone) {
    // Cut-off JSON. It must neither block readiness nor raise an event.
    PrefsStorage::Instance().SetString(ClansController::CacheKey(kMe), "[1, 2");
    controller();
    SignIn();
    EXPECT_TRUE(controller().IsReady());
    EXPECT_EQ(ClansController::CurrentClan(), nullptr);
    EXPECT_TRUE(events.empty());
}

}  // namespace
