/*
 * Tests the clan requests of ClansService from call to outcome: a call produces a JSON payload
 * that Sent and Last show, Reply or ReplyNothing plays the server, and static events report
 * success or failure into local lists. Passing false as Reply's third argument makes a message
 * that answers no request of this client. With seen->ready off a request fails at once instead of
 * going out. Some requests accept whatever reply arrives, others match it by request id, and the
 * tests pin down which is which. The last test fires malformed messages at the clan events.
 */
#include <optional>
#include <string>
#include <vector>

#include "ClansFixture.h"
#include "social/clans/ClanErrorTexts.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClanStatusPoller.h"
#include "social/clans/ClansService.h"

using namespace Quillory::Clans;
using Engine::Json;

namespace {

// The constructor does not set up a ClansController, so tests that need a current clan initialise
// it and apply one themselves.
class ClanRequestsTest : public ClansFixture {
protected:
    ClansService& service = ClansService::Instance();
};

TEST(ClanErrorTextsTest, CodesMapToTheirKeysAndEveryOtherToTheGenericText) {
    // The last four codes have no text of their own and share the generic key_0718. Among them is
    // 1, the code the requests report when a reply has no body or nothing could be sent.
    const std::vector<std::pair<int32_t, std::string>> cases{
        {1702, "key_0710"}, {1703, "key_0711"}, {1705, "key_0712"}, {1707, "key_0713"}, {1708, "key_0714"},
        {1710, "key_0715"}, {1720, "key_0716"}, {2400, "key_0717"}, {1, "key_0718"},   {1704, "key_0718"},
        {0, "key_0718"},    {-5, "key_0718"}};
    for (const auto& [code, key] : cases) EXPECT_EQ(ClanErrorTexts::KeyFor(code), key) << code;
}

TEST_F(ClanRequestsTest, CreateAndJoinPassTheTimeOnlyWithCode1710) {
    std::vector<std::pair<int32_t, std::string>> failures;
    ClanCreateRequest::Failed().Add([&](int32_t c, const std::string& t) { failures.emplace_back(c, t); }).Detach();
    ClanJoinRequest::Failed().Add([&](int32_t c, const std::string& t) { failures.emplace_back(c, t); }).Detach();
    // The clan type goes out as a number, 3 for Invites.
    service.Create().Create("Fish", 2, "DE", "hi", Clan::ClanType::Invites, 10);
    ASSERT_EQ(Sent("create_clan"), 1u);
    EXPECT_EQ(Last("create_clan"), (Json{{"name", "Fish"}, {"logo", 2}, {"slogan", "hi"}, {"type", 3}, {"country", "DE"},
                                         {"min_rank", 10}, {"req_id", 1}}));
    // One request gets three replies and each raises a failure, so create does not track whether
    // its request was already answered. The time 3600 is passed on as text with code 1710, but
    // dropped with 1708 although the reply carries it.
    Reply("create_clan", Json{{"err_code", 1710}, {"time", 3600}});
    Reply("create_clan", Json{{"err_code", 1708}, {"time", 3600}});
    ReplyNothing("create_clan");
    service.Join().Join("77");
    Reply("join_clan", Json{{"err_code", 1710}, {"time", "99"}});
    Reply("join_clan", Json{{"err_code", 1702}});
    // Offline, both calls fail directly with code 1 and no time, and the count of sent create
    // messages stays at 1.
    seen->ready = false;
    service.Create().Create("Fish", 2, "DE", "hi", Clan::ClanType::Invites, 10);
    service.Join().Join("77");
    const std::vector<std::pair<int32_t, std::string>> expected{{1710, "3600"}, {1708, ""}, {1, ""}, {1710, "99"},
                                                                {1702, ""},     {1, ""},    {1, ""}};
    EXPECT_EQ(failures, expected);
    EXPECT_EQ(Sent("create_clan"), 1u);
}

TEST_F(ClanRequestsTest, CreateWithoutDataEmptiesTheChatButAppliesNoClan) {
    auto& controller = ClansController::EnsureInstance();
    controller.Initialize();
    int created = 0;
    ClanCreateRequest::Created().Add([&] { ++created; }).Detach();
    service.Create().Create("Fish", 0, "", "", Clan::ClanType::Public, 0);
    // Emptied so that the list holds just what the reply itself does to the chat.
    chat.clear();
    Reply("create_clan", Json::object());
    EXPECT_EQ(created, 1);
    EXPECT_EQ(chat, std::vector<std::string>{"clear"});
    EXPECT_EQ(ClansController::CurrentClan(), nullptr);

    // The same reply with a clan under "data" raises the event again and this time makes that clan
    // the current one.
    Reply("create_clan", Json{{"data", ServerClan(Json::array({Member(kMe, 1)}))}});
    EXPECT_EQ(created, 2);
    ASSERT_NE(ClansController::CurrentClan(), nullptr);
    EXPECT_EQ(ClansController::CurrentClan()->Id(), "77");
}

TEST_F(ClanRequestsTest, EditSendsOnlyTheChangedKeys) {
    auto& controller = ClansController::EnsureInstance();
    controller.Initialize();
    // These values are what the cases are compared with: the name Cats, country FR, slogan old and
    // minimum 30.
    FullServerClanApply(Json{{"slogan", "old"}, {"country", "FR"}, {"min_rank", 30}});
    struct Case {
        const char* what;
        std::string name, country, slogan;
        std::optional<int32_t> minimum;
        Json expected;
    };
    // An empty text or an absent optional means the field is not being edited. A value equal to
    // the current one is left out as well, so the "unchanged" case sends the clan id and nothing
    // else.
    const std::vector<Case> cases{
        {"slogan only", "", "", "new", std::nullopt, Json{{"clan_id", 77}, {"slogan", "new"}}},
        {"country only", "", "DE", "", std::nullopt, Json{{"clan_id", 77}, {"country", "DE"}}},
        {"unchanged", "Cats", "FR", "old", 30, Json{{"clan_id", 77}}},
        {"new minimum", "", "", "", 40, Json{{"clan_id", 77}, {"min_rank", 40}}},
    };
    for (const auto& c : cases) {
        // No reply is fed inside the loop, so the clan keeps its values and the cases do not
        // influence each other.
        service.Edit().Send(c.name, c.country, c.slogan, std::nullopt, std::nullopt, std::nullopt, "", c.minimum);
        Json payload = Last("change_clan_params");
        // The request id grows with each send and would break the comparison.
        payload.erase("req_id");
        EXPECT_EQ(payload, c.expected) << c.what;
    }
    // A clan with no known minimum (stored 0) still gets a minimum of 0.
    const auto clan = ClansController::CurrentClan();
    clan->SetMinimumRank(0);
    // The flag decides here: with a stored 0 the new minimum 0 looks unchanged by value, and it is
    // sent because the clan is marked as having none. Payload is called directly, so nothing goes
    // through the socket.
    clan->SetHasMinimumRank(false);
    EXPECT_EQ(ClanEditRequest::Payload(*clan, "", "", "", std::nullopt, std::nullopt, std::nullopt, "", 0),
              (Json{{"clan_id", 77}, {"min_rank", 0}}));
    // The clan's own logo index adds no key, and an absent minimum adds none even though the clan
    // has no known one.
    EXPECT_EQ(ClanEditRequest::Payload(*clan, "", "", "", clan->LogoIndex(), Clan::ClanType::Invites, 25, "", std::nullopt),
              (Json{{"clan_id", 77}}));

    std::vector<std::string> outcomes;
    ClanEditRequest::Saved().Add([&](bool flag) { outcomes.push_back(flag ? "saved true" : "saved false"); }).Detach();
    ClanEditRequest::Failed().Add([&](int32_t code) { outcomes.push_back("failed " + std::to_string(code)); }).Detach();
    // The outcomes come in this order: a plain success reports false, an error passes its code on,
    // and both an empty reply and an offline call end with code 1.
    Reply("change_clan_params", Json::object());
    Reply("change_clan_params", Json{{"err_code", 1707}});
    ReplyNothing("change_clan_params");
    seen->ready = false;
    service.Edit().Send("X", "", "", std::nullopt, std::nullopt, std::nullopt, "", std::nullopt);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"saved false", "failed 1707", "failed 1", "failed 1"}));
}

TEST_F(ClanRequestsTest, OnlyTheLastSearchIsAnsweredAndBadEntriesAreSkipped) {
    std::vector<std::vector<std::string>> found;
    ClanTextSearchRequest::ClansFound().Add([&](const ClanListRequest::ClanList& clans) {
        std::vector<std::string> ids;
        for (const auto& c : clans) ids.push_back(c->Id());
        found.push_back(ids);
    }).Detach();
    std::vector<std::string> failed;
    ClanTextSearchRequest::Failed().Add([&](const std::string& r) { failed.push_back(r); }).Detach();
    service.TextSearch().Search("ca");
    // The payload of the first search is kept for its request id, which the late reply below
    // needs.
    const Json first = Last("get_clan_info_by_param");
    service.TextSearch().Search("cats");
    EXPECT_EQ(Last("get_clan_info_by_param")["param"], "cats");
    // Two usable clans stand around an entry without an id and the number 5. The bad ones are
    // skipped, so the result is 1 and 3 and not a failure.
    const Json list{{"data", Json::array({Json{{"clan_core", Core("1")}}, Json{{"clan_core", {{"name", "no id"}}}}, 5,
                                          Json{{"clan_core", Core("3")}}})}};
    Json late = list;
    late["req_id"] = first["req_id"];
    // The late reply has valid clans but the id of the replaced search, so it must raise nothing.
    // Otherwise results for "ca" could overwrite those for "cats".
    Reply("get_clan_info_by_param", late, false);
    Reply("get_clan_info_by_param", list);
    EXPECT_EQ(found, (std::vector<std::vector<std::string>>{{"1", "3"}}));
    Reply("get_clan_info_by_param", Json{{"err_code", 5}});
    ReplyNothing("get_clan_info_by_param");
    seen->ready = false;
    service.TextSearch().Search("x");
    // The three texts tell the causes apart: an error code, a reply without a body, and a request
    // that was not sent.
    EXPECT_EQ(failed, (std::vector<std::string>{"fail", "wrong response format", "Request skipped."}));

    seen->ready = true;
    // An empty country leaves the key out of the payload altogether, instead of sending an empty
    // text.
    service.Search().Request("");
    EXPECT_EQ(Last("get_possible_clans"), (Json{{"req_id", Last("get_possible_clans")["req_id"]}}));
    service.Search().Request("DE");
    EXPECT_EQ(Last("get_possible_clans")["country"], "DE");
}

TEST_F(ClanRequestsTest, RoleChangeAndDeleteAnswerOnlyTheirOwnRequests) {
    // Built by hand and passed in, so this test needs no current clan.
    auto clan = std::make_shared<Clan>("77", "Cats", "boss", 25, Clan::ClanType::Public);
    std::vector<std::string> seenArgs;
    ClanRoleChangeRequest::RoleChanged().Add([&](const RoleChangeArgs& a) { seenArgs.push_back("ok " + a.playerId + " " + std::to_string(a.role)); }).Detach();
    ClanRoleChangeRequest::Failed().Add([&](int32_t code, const RoleChangeArgs& a) {
        seenArgs.push_back("fail " + std::to_string(code) + " " + a.playerId);
    }).Detach();
    service.RoleChange().ChangeRole(ClanMember::Role::Admin, "b", clan);
    EXPECT_TRUE(service.RoleChange().IsPending("b"));
    EXPECT_EQ(Last("change_clan_role"), (Json{{"clan_id", "77"}, {"role_id", 2}, {"player_id", "b"}, {"req_id", 1}}));
    Reply("change_clan_role", Json::object(), false);  // answers no request of this client
    EXPECT_TRUE(service.RoleChange().AnyPending());
    // This reply carries the request's own id and ends the pending change. The event gets its
    // player and role from the request, since the reply itself is empty.
    Reply("change_clan_role", Json::object());
    EXPECT_FALSE(service.RoleChange().AnyPending());
    // Without a clan the change fails at once with code 1, and the event still names the player it
    // was for.
    service.RoleChange().ChangeRole(ClanMember::Role::Member, "c", nullptr);
    EXPECT_EQ(seenArgs, (std::vector<std::string>{"ok b 2", "fail 1 c"}));

    int deleted = 0;
    std::vector<int32_t> deleteFailures;
    ClanDeleteRequest::Deleted().Add([&] { ++deleted; }).Detach();
    ClanDeleteRequest::Failed().Add([&](int32_t code, const std::string&) { deleteFailures.push_back(code); }).Detach();
    service.Delete().Delete("77");
    EXPECT_EQ(Last("delete_clan")["player_id"], kMe);
    // A request id that was not handed out leaves the real delete pending, so the next reply can
    // still complete it.
    Reply("delete_clan", Json{{"req_id", 999}});  // not pending
    EXPECT_EQ(deleted, 0);
    Reply("delete_clan", Json::object());
    // The first reply used up the pending entry, so repeating it does not count a second deletion.
    Reply("delete_clan", Json::object());  // answered already
    EXPECT_EQ(deleted, 1);
    service.Delete().Delete("77");
    Reply("delete_clan", Json{{"err_code", 1703}});
    EXPECT_EQ(deleteFailures, std::vector<int32_t>{1703});
}

TEST_F(ClanRequestsTest, ClanInfoRepliesFillTheCacheAndTheAskedSet) {
    int finished = 0;
    std::vector<size_t> sizes;
    ClanRequests::Finished().Add([&] { ++finished; }).Detach();
    ClanRequests::ClansReceived().Add([&](const ClanRequests::ClanMap& m) { sizes.push_back(m.size()); }).Detach();
    auto& requests = service.ClanRequests();
    // An empty id is not sent, but the call still finishes: it raises Finished, and ClansReceived
    // with an empty map, which is the 0 in the sizes below.
    requests.RequestClan("");
    EXPECT_EQ(Sent("get_clan_info"), 0u);
    EXPECT_EQ(finished, 1);

    auto& joins = service.JoinRequests();
    // This ask also takes request id 1, which is why the clan request below goes out with id 2.
    joins.Ask("1", "me", "");  // asked, and still listed as sent
    joins.AddAsked("2");      // asked earlier, no longer listed
    requests.RequestClans(std::vector<int32_t>{1, 2, 3});
    // The numeric ids are sent as texts in "clan_ids", while "clan_id" is 0 for a list request.
    EXPECT_EQ(Last("get_clan_info"), (Json{{"clan_ids", {"1", "2", "3"}}, {"clan_id", 0}, {"req_id", 2}}));
    Reply("get_clan_info", Json{{"data", Json::array({Json{{"clan_core", Core("1")}, {"has_request", 0}},
                                                      Json{{"clan_core", Core("2")}, {"has_request", 0}},
                                                      Json{{"clan_id", "lost"}},
                                                      Json{{"clan_core", Core("3")}, {"has_request", 1}}})}});
    // The entry without a core is skipped, so four entries give three clans.
    EXPECT_EQ(sizes, (std::vector<size_t>{0, 3}));
    EXPECT_EQ(requests.Cache().size(), 3u);
    // The server's flag corrects the asked set. Clan 1 is reported as not asked but stays, because
    // its entry is still among the outgoing requests; clan 2 has no such entry and is removed;
    // clan 3 is added because of its flag 1.
    EXPECT_TRUE(joins.IsAsked("1"));
    EXPECT_FALSE(joins.IsAsked("2"));
    EXPECT_TRUE(joins.IsAsked("3"));

    // Short clan messages: a delta changes a cached clan only; a full one replaces it.
    Reply("get_short_clan", Json{{"full", false}, {"1", {{"clan", {{"clan_core", {{"name", "Renamed"}}}}}}},
                                 {"9", {{"clan", {{"clan_core", {{"name", "Ghost"}}}}}}}});
    // The message is keyed by clan id, with "full" standing beside the ids. The delta for 9 finds
    // nothing in the cache to change and creates no clan from its partial data.
    EXPECT_EQ(requests.Cached("1")->Name(), "Renamed");
    EXPECT_EQ(requests.Cached("9"), nullptr);
    Reply("get_short_clan", Json{{"full", true}, {"2", {{"clan", {{"clan_core", Core("2", {{"name", "Fresh"}})}}}}}});
    EXPECT_EQ(requests.Cached("2")->Name(), "Fresh");
    // A deleting delta takes the clan out of the cache.
    Reply("get_short_clan", Json{{"full", false}, {"3", {{"clan", {{"clan_core", {{"delta", -1}}}}}}}});
    EXPECT_EQ(requests.Cached("3"), nullptr);

    std::vector<std::string> failed;
    ClanRequests::Failed().Add([&](const std::string& t) { failed.push_back(t); }).Detach();
    // Unlike the text search, this request reports the same text for an error, an empty reply and
    // an offline call.
    Reply("get_clan_info", Json{{"err_code", 4}});
    ReplyNothing("get_clan_info");
    seen->ready = false;
    requests.RequestClan("5");
    EXPECT_EQ(failed, (std::vector<std::string>{"fail", "fail", "fail"}));
}

}  // namespace

namespace {

// Malformed server messages under every clan event: each is refused or read leniently with a logged
// error, never a crash; the player's clan survives them all.
TEST_F(ClanRequestsTest, MalformedMessagesLeaveTheClanInPlace) {
    ClansController::EnsureInstance().Initialize();
    FullServerClanApply();
    auto& s = service;
    // These calls leave requests open, so that the messages below meet handlers that are waiting
    // for an answer as well as idle ones.
    s.TextSearch().Search("x");
    s.Search().Request("");
    s.Delete().Delete("77");
    s.RoleChange().ChangeRole(ClanMember::Role::Admin, "b", ClansController::CurrentClan());
    s.JoinRequests().Ask("5", "Me", "");
    // The shapes mix wrong types at each depth with values that are well typed but out of range,
    // such as 1e300 as a code or a timeout and negative waiting times.
    const std::vector<Json> shapes{
        Json(nullptr), Json(5), Json("text"), Json::array({1, 2}), Json{{"data", 5}},
        Json{{"data", Json::array({nullptr, 1, "a", Json{{"clan_core", Json::array()}}, Json{{"clan_core", {{"id", 5.5}}}}})}},
        Json{{"clan", 5}}, Json{{"clan", {{"clan_members", "x"}, {"clan_incoming_requests", Json::array({1})}}}},
        Json{{"data", {{"clan", {{"clan_core", {{"name", "no id"}}}}}}}}, Json{{"clan", {{"clan_core", {{"id", ""}}}}}},
        Json{{"err_code", "lots"}}, Json{{"err_code", 1e300}, {"time", Json::object()}}, Json{{"req_id", "abc"}},
        Json{{"full", "yes"}, {"77", 5}, {"1", {{"clan", Json::array()}}}},
        Json{{"err_code", 2400}, {"clan_timeout", -5}, {"clan_war_timeout", 1e300}},
        Json{{"clan_status", "1"}, {"clan_timeout", -1}},
    };
    const std::vector<std::string> events{
        "create_clan", "change_clan_params", "change_clan_role", "join_clan", "delete_clan", "leave_clan", "kick_from_clan",
        "ask_to_join_clan", "accept_request_to_join_clan", "reject_request_to_join_clan", "get_clan_info",
        "get_clan_info_by_param", "get_possible_clans", "get_short_clan", "get_full_clan", "get_full_clan_delta",
        "get_clan_requests_delta", "get_clan_status"};
    // The request handed over with a reply can be unusable too: absent, an array instead of an
    // object, or an object whose player ids are a number and null.
    const std::vector<Quillory::SocketPayload> requests{
        nullptr, std::make_shared<Json>(Json::array()), std::make_shared<Json>(Json{{"player_id", 5}, {"receiver_id", nullptr}})};
    for (const auto& event : events) {
        for (const auto& shape : shapes) {
            // Fired directly and not through Reply, so the fixture adds nothing to the shape. Each
            // shape goes out once per request form, and the event is then fired once more with no
            // body at all.
            for (const auto& request : requests) Quillory::WebSocketCallbacks::Fire(event, &shape, request, {});
            Quillory::WebSocketCallbacks::Fire(event, nullptr, nullptr, {});
            // Any reply to the player's own leave without an error is the leave.
            if (event == "leave_clan") FullServerClanApply();
            // Checked after each shape and fatal on failure, so the message names the event and
            // shape that lost the clan, and the lines below can dereference it.
            ASSERT_NE(ClansController::CurrentClan(), nullptr) << event << " " << shape.dump();
            EXPECT_EQ(ClansController::CurrentClan()->Id(), "77");
            for (const auto& id : ClansController::CurrentClan()->MemberIds()) EXPECT_FALSE(id.empty()) << event;
        }
    }
    EXPECT_TRUE(tw.HasLineContaining("entry that does not parse is skipped"));
    // The negative timeout polls at the default wait rather than never.
    EXPECT_GT(ClanStatusPoller::Instance().UpdateInterval(), 0.0f);
}

}  // namespace
