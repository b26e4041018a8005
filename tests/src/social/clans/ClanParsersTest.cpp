/*
 * Tests how server and stored JSON becomes a Clan and how later messages change it. The full form
 * keeps the clan under "clan", the short form has "clan_core" at the top, and the stored form has
 * the core fields themselves at the top. Deltas take two steps: DeltaClanParser lists the sections
 * a message has, then ClanDeltaApplier applies those sections to an existing clan.
 * ClanSectionsCopier moves a parsed clan's content into another Clan object. The small helpers
 * build a valid core and member list, so that each test spells out just the fields it is about.
 */
#include <gtest/gtest.h>

#include "core/time/HollTime.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/clans/ClanDeltaApplier.h"
#include "social/clans/ClanSectionsCopier.h"
#include "social/clans/DeltaClanParser.h"
#include "social/clans/FullServerClan.h"
#include "social/clans/FullStoredClan.h"
#include "social/clans/ShortServerClan.h"
#include "support/TestWorld.h"

using namespace Quillory::Clans;
using Engine::Json;

namespace {

// Keys in extra replace the defaults, so a test can override the limit of 25 as well as add
// fields. The creator is "a", the id that tests give to the member they expect to be the leader.
Json Core(Json extra = Json::object()) {
    Json core{{"id", "77"}, {"name", "Cats"}, {"creator_id", "a"}, {"limit", 25}, {"type", 1}};
    core.update(extra);
    return core;
}

// The ids run from m0 upwards, so none of them is the creator "a" of Core.
Json Members(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(Json{{"id", "m" + std::to_string(i)}, {"role", 0}});
    return list;
}

// Wraps the clan in a reply the way the full form expects it; the result is null when the parser
// finds no usable clan.
std::shared_ptr<Clan> ParseFull(const Json& clan) {
    FullServerClan parser;
    const Json reply{{"clan", clan}};
    return parser.Parse(&reply);
}

// Takes the sections from the message itself, as a list that did not match would leave parts
// unapplied. Callers must go on with the returned pointer, which is null after a deleting delta,
// while the pointer they passed in still holds the old clan.
std::shared_ptr<Clan> ApplyDelta(std::shared_ptr<Clan> clan, const Json& deltaClan) {
    const Json message{{"clan", deltaClan}};
    ClanDeltaApplier applier(std::move(clan));
    applier.Apply(&message, DeltaClanParser::Sections(&message));
    return applier.Clan();
}

TEST(ClanParsersTest, CurrencyIsUnsaltedInTheFullFormsAndPlainInDeltas) {
    Testing::TestWorld tw;
    struct Case {
        Json core;
        int32_t full;
    };
    // The currency is combined with the salt by exclusive or: 10 with 3 is 1010 against 0011,
    // giving 1001, which is 9, and 5 with 3 gives 6. Without a salt the value stays as it is, and
    // numbers sent as text count as numbers.
    for (const auto& c : std::vector<Case>{{{{"currency", 10}, {"salt", 3}}, 9},
                                            {{{"currency", 5}, {"salt", 3}}, 6},
                                            {{{"currency", 5}}, 5},
                                            {{{"currency", "10"}, {"salt", "3"}}, 9}}) {
        const Json core = Core(c.core);
        EXPECT_EQ(ParseFull(Json{{"clan_core", core}})->Currency(), c.full) << core.dump();
        ShortServerClan shortParser;
        const Json shortForm{{"clan_core", core}};
        EXPECT_EQ(shortParser.Parse(&shortForm)->Currency(), c.full);
        // The stored parser gets the core itself, with no wrapper around it.
        FullStoredClan stored;
        EXPECT_EQ(stored.Parse(&core)->Currency(), c.full);
    }
    auto clan = ParseFull(Json{{"clan_core", Core()}});
    clan = ApplyDelta(clan, Json{{"clan_core", {{"currency", 10}, {"salt", 3}}}});
    // A delta carries the plain amount, so the salt next to it is ignored; unsalting here too
    // would give 9.
    EXPECT_EQ(clan->Currency(), 10);
}

TEST(ClanParsersTest, FormsWithoutAClanGiveNone) {
    Testing::TestWorld tw;
    FullServerClan full;
    ShortServerClan shortParser;
    FullStoredClan stored;
    // The shapes go one level deeper step by step: no object at all, no "clan", a "clan" of the
    // wrong type or without a core, a core that is an array, and a core whose id is missing or
    // empty.
    for (const Json& bad : {Json(nullptr), Json::array(), Json::object(), Json{{"clan", 5}}, Json{{"clan", Json::object()}},
                            Json{{"clan", {{"clan_core", Json::array()}}}}, Json{{"clan", {{"clan_core", {{"name", "x"}}}}}},
                            Json{{"clan", {{"clan_core", {{"id", ""}}}}}}}) {
        EXPECT_EQ(full.Parse(&bad), nullptr) << bad.dump();
    }
    EXPECT_EQ(full.Parse(nullptr), nullptr);
    // The other two forms have the same minimum: the short one needs its core, the stored one its
    // id. Members alone do not make a clan.
    const Json noCore{{"clan_members", Members(1)}};
    EXPECT_EQ(shortParser.Parse(&noCore), nullptr);
    const Json noId{{"name", "x"}};
    EXPECT_EQ(stored.Parse(&noId), nullptr);
}

TEST(ClanParsersTest, CoreFieldsReadLenientlyAndMinimumRankFollowsTheValue) {
    Testing::TestWorld tw;
    auto clan = ParseFull(Json{{"clan_core", Core({{"scores", "1200"}, {"slogan", 5}, {"tag", "#T"}, {"members_cnt", 3},
                                                   {"min_rank", 0}, {"country", "DE"}, {"logo", 4}, {"sum_currency", 8}})}});
    // Types are converted where possible: the text "1200" becomes a number and the number 5
    // becomes the slogan "5". Some getters have other names than their keys: "scores" is read by
    // Trophies and "country" by LeaderboardId.
    ASSERT_NE(clan, nullptr);
    EXPECT_EQ(clan->NumericId(), 77);
    EXPECT_EQ(clan->Type(), Clan::ClanType::Public);
    EXPECT_EQ(clan->Trophies(), 1200);
    EXPECT_EQ(clan->Slogan(), "5");
    EXPECT_EQ(clan->Tag(), "#T");
    EXPECT_EQ(clan->MembersCount(), 3);
    EXPECT_EQ(clan->LeaderboardId(), "DE");
    EXPECT_EQ(clan->LogoIndex(), 4);
    EXPECT_EQ(clan->SumCurrency(), 8);
    // In the full form a minimum rank of 0 counts as having none, so the flag stays off, while 3
    // turns it on.
    EXPECT_FALSE(clan->HasMinimumRank());
    EXPECT_TRUE(ParseFull(Json{{"clan_core", Core({{"min_rank", 3}})}})->HasMinimumRank());
    // In a delta the key alone sets the flag, zero or not.
    clan = ApplyDelta(clan, Json{{"clan_core", {{"min_rank", 0}}}});
    EXPECT_TRUE(clan->HasMinimumRank());
    EXPECT_EQ(clan->MinimumRank(), 0);
}

TEST(ClanParsersTest, PostParseAndMemberLimit) {
    Testing::TestWorld tw;
    const Json requests = Json::array({Json{{"id", "r"}, {"name", "R"}, {"message", "hi"}, {"ctime", 100}}});
    const Json invites = Json::array({"i1", 5});
    // Full: requests and invitations dropped.
    auto full = ParseFull(Json{{"clan_core", Core({{"limit", 2}})}, {"clan_members", Members(2)},
                               {"clan_incoming_requests", requests}, {"clan_outcoming_requests", invites}});
    // Two members at a limit of 2 make the clan full, and a full clan keeps neither list although
    // both were in the message.
    EXPECT_TRUE(full->Requests().empty());
    EXPECT_TRUE(full->Invites().empty());
    // Not full: kept, a non-text invitation as none.
    auto open = ParseFull(Json{{"clan_core", Core({{"limit", 3}})}, {"clan_members", Members(2)},
                               {"clan_incoming_requests", requests}, {"clan_outcoming_requests", invites}});
    // With a limit of 3 there is still room. The invitation 5 is not text, yet it keeps its place
    // in the list as an empty optional instead of being skipped.
    ASSERT_EQ(open->Requests().size(), 1u);
    EXPECT_EQ(open->Requests()[0].time, 100.0);
    EXPECT_EQ(open->Invites(), (std::vector<std::optional<std::string>>{"i1", std::nullopt}));
    // More entries than the limit: the synchronised list stops at the limit, the loaded one does not.
    auto over = ParseFull(Json{{"clan_core", Core({{"limit", 25}})}, {"clan_members", Members(30)}});
    EXPECT_EQ(over->Members().size(), 25u);
    EXPECT_EQ(over->LoadedMembers().size(), 30u);
    // Both lists point to the same member objects, so a change made through one is seen through
    // the other.
    EXPECT_EQ(over->Members()[3], over->LoadedMembers()[3]);
}

TEST(ClanParsersTest, MembersMarkTheLeaderAndSkipBrokenEntries) {
    Testing::TestWorld tw;
    // Two good entries surround two broken ones, the number 7 and an object without an id, so the
    // test also shows that parsing goes on after a bad entry.
    Json members = Json::array({Json{{"id", "a"}, {"nick", "Boss"}, {"role", 1}, {"join_time", 10}}, 7,
                                Json{{"nick", "no id"}}, Json{{"id", "b"}, {"role", 9}}});
    auto clan = ParseFull(Json{{"clan_core", Core()}, {"clan_members", members}});
    ASSERT_EQ(clan->MemberIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(clan->MemberById("a")->IsLeader);
    EXPECT_FALSE(clan->MemberById("b")->IsLeader);
    EXPECT_EQ(clan->LeaderName(), "Boss");
    EXPECT_EQ(clan->RoleOf("a"), 1);
    // The unknown role 9 does not cost b its place in the clan; it reads as -1, the value RoleOf
    // also gives for a member that is not loaded.
    EXPECT_EQ(clan->RoleOf("b"), -1);
    EXPECT_EQ(clan->JoinTimeOf("a"), 10);
    EXPECT_TRUE(tw.HasLineContaining("Member entry without \"id\""));
}

TEST(ClanParsersTest, RequestWithoutATimeIsTimedNowWithTheWarning) {
    Testing::TestWorld tw;
    // Taken before parsing, so that a time filled in during the parse cannot be smaller.
    const double before = static_cast<double>(Core::HollTime::UnixNowSeconds());
    auto clan = ParseFull(Json{{"clan_core", Core()},
                               {"clan_incoming_requests",
                                Json::array({Json{{"id", "r1"}, {"message", "a"}, {"ctime", " 1,700.5 "}},
                                             Json{{"id", "r2"}, {"message", "b"}}, Json{{"id", "r3"}, {"ctime", 5}}})}});
    ASSERT_EQ(clan->Requests().size(), 2u);  // r3 has no message
    // The text " 1,700.5 " is read without its outer spaces and its thousands comma.
    EXPECT_EQ(clan->Requests()[0].time, 1700.5);
    EXPECT_GE(clan->Requests()[1].time, before);
    EXPECT_TRUE(tw.HasLine("Could not parse service message body key ;    full response: (See code)"));
}

TEST(ClanParsersTest, StoredFormRoundTripsWithItsQuirks) {
    Testing::TestWorld tw;
    auto clan = ParseFull(Json{{"clan_core", Core({{"currency", 10}, {"salt", 3}, {"members_cnt", 40}, {"sum_currency", 9},
                                                   {"min_rank", 4}, {"leader_message", "hello"}})},
                               {"clan_members", Json::array({Json{{"id", "a"}, {"nick", "Boss"}, {"role", 1}},
                                                             Json{{"id", "b"}, {"nick", "Bo"}, {"role", 2}}})},
                               {"clan_incoming_requests", Json::array({Json{{"id", "r1"}, {"message", "x"}, {"ctime", 5}},
                                                                       Json{{"id", "r2"}, {"message", "y"}, {"ctime", 6}}})},
                               {"clan_outcoming_requests", Json::array({"i"})}});
    // The limit of 25 matters here: with two members the clan is not full, so its requests and
    // invitation survive the first parse and reach the stored text.
    const Json stored = Json::parse(clan->ToJson());
    // The amount is stored already unsalted, 10 with 3 as 9, together with a salt of 0. Reading it
    // back combines 9 with 0 and gives 9 again; keeping the salt 3 would change the amount on each
    // round trip.
    EXPECT_EQ(stored["salt"], 0);
    EXPECT_EQ(stored["currency"], 9);
    EXPECT_TRUE(stored["logo_hash"].is_null());
    EXPECT_FALSE(stored.contains("sum_currency"));
    // Cleared so that the warnings counted at the end come from reading the stored form alone.
    tw.ClearLogs();
    const double before = static_cast<double>(Core::HollTime::UnixNowSeconds());
    FullStoredClan parser;
    auto back = parser.Parse(&stored);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Id(), "77");
    EXPECT_EQ(back->Currency(), 9);
    // The stored clan had a reported count of 40; after reading, the count falls back to the two
    // listed members.
    EXPECT_EQ(back->MembersCount(), 2);  // "members_count" is not read back
    EXPECT_EQ(back->SumCurrency(), 0);
    EXPECT_EQ(back->LeaderName(), "Boss");
    EXPECT_EQ(back->LeaderMessage, "hello");
    EXPECT_TRUE(back->HasMinimumRank());
    EXPECT_EQ(back->RoleOf("b"), 2);
    EXPECT_EQ(back->Invites(), (std::vector<std::optional<std::string>>{"i"}));
    ASSERT_EQ(back->Requests().size(), 2u);
    for (const auto& r : back->Requests()) EXPECT_GE(r.time, before);
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Warning, "Could not parse service message body key"), 2);
}

TEST(ClanParsersTest, SectionsAreListedInTheirFixedOrder) {
    Testing::TestWorld tw;
    // The chests key is written first but comes out last. Its value 1 and the empty core show that
    // a section is listed because its key is present, not because of what it holds.
    const Json message{{"clan", {{"clan_chests_asks", 1}, {"clan_members", Json::array()}, {"clan_core", Json::object()}}}};
    EXPECT_EQ(DeltaClanParser::Sections(&message),
              (std::vector<ClanDataEntity>{ClanDataEntity::Core, ClanDataEntity::Members, ClanDataEntity::ChestsAsk}));
    const Json notAClan{{"clan", 1}};
    EXPECT_TRUE(DeltaClanParser::Sections(&notAClan).empty());
    EXPECT_TRUE(DeltaClanParser::Sections(nullptr).empty());
    // This parser has no clan of its own to build: Parse gives null even for a message whose
    // sections were just listed.
    DeltaClanParser parser;
    EXPECT_EQ(parser.Parse(&message), nullptr);
}

TEST(ClanParsersTest, DeltasChangeOnlyWhatTheyName) {
    Testing::TestWorld tw;
    auto clan = ParseFull(Json{{"clan_core", Core({{"slogan", "old"}, {"tag", "T"}})},
                               {"clan_members", Json::array({Json{{"id", "a"}, {"nick", "Boss"}, {"role", 1}},
                                                             Json{{"id", "b"}, {"nick", "Bo"}, {"role", 0}}})},
                               {"clan_outcoming_requests", Json::array({"i1"})}});
    // The core section names the tag alone, so the slogan from the full form has to stay.
    clan = ApplyDelta(clan, Json{{"clan_core", {{"tag", "NEW"}}}});
    EXPECT_EQ(clan->Tag(), "NEW");
    EXPECT_EQ(clan->Slogan(), "old");

    // Members: 1 replaces, 0 updates in place, -1 removes; the count follows the list.
    // Held, so that the replacement cannot reuse its address.
    const std::shared_ptr<ClanMember> oldB = clan->LoadedMembers()[1];
    ASSERT_EQ(oldB.get(), clan->MemberById("b"));
    // The last two entries, one without an id and the number 3, are skipped and logged, which
    // makes the two errors counted below. The good entries before them still apply.
    clan = ApplyDelta(clan, Json{{"clan_members", Json::array({Json{{"id", "b"}, {"delta", 1}, {"nick", "Bee"}},
                                                               Json{{"id", "a"}, {"delta", 0}, {"role", 2}},
                                                               Json{{"id", "c"}, {"delta", 1}}, Json{{"delta", 1}}, 3})}});
    // A delta of 1 for a member already present puts a new object in its place, so a pointer kept
    // from before no longer leads to the current member.
    EXPECT_NE(clan->MemberById("b"), oldB.get());
    EXPECT_EQ(clan->MemberById("b")->Nick, "Bee");
    EXPECT_EQ(clan->MemberIds(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Member delta entry without \"id\" skipped"), 2);
    EXPECT_EQ(clan->RoleOf("a"), 2);
    EXPECT_EQ(clan->MembersCount(), 3);
    clan = ApplyDelta(clan, Json{{"clan_members", Json::array({Json{{"id", "c"}, {"delta", -1}}})}});
    EXPECT_EQ(clan->MemberIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(clan->MembersCount(), 2);

    // Invitations and join requests by their signs.
    clan = ApplyDelta(clan, Json{{"clan_outcoming_requests", Json::array({Json{{"id", "i1"}, {"delta", -1}},
                                                                         Json{{"id", "i2"}, {"delta", 1}},
                                                                         Json{{"id", "i2"}, {"delta", 1}}})}});
    // i1 is removed, and adding i2 twice leaves it in the list once.
    EXPECT_EQ(clan->Invites(), (std::vector<std::optional<std::string>>{"i2"}));
    const Json request{{"id", "r"}, {"name", "R"}, {"message", "let me in"}, {"ctime", 50}, {"delta", 1}};
    // The same request sent twice is kept once, and the entry without an id is skipped with a log
    // line.
    clan = ApplyDelta(clan, Json{{"clan_incoming_requests", Json::array({request, request, Json{{"delta", 1}}})}});
    ASSERT_EQ(clan->Requests().size(), 1u);
    EXPECT_EQ(clan->Requests()[0].message, "let me in");
    EXPECT_TRUE(tw.HasLineContaining("Join-request delta entry without \"id\" or \"delta\" skipped"));
    // For join requests a delta of 0 removes the entry, whereas for members 0 means an update in
    // place.
    clan = ApplyDelta(clan, Json{{"clan_incoming_requests", Json::array({Json{{"id", "r"}, {"delta", 0}}})}});
    EXPECT_TRUE(clan->Requests().empty());
}

TEST(ClanParsersTest, TheOwnRoleChangeIsReportedOnlyBetweenTwoRoles) {
    Testing::TestWorld tw;
    // The applier compares member ids with this one, so it has to be set before a delta is
    // applied.
    Quillory::MyPlayerInfo::SetPlayerId(std::string("me"));
    struct Case {
        int oldRole;
        Json entry;
        bool reported;
    };
    // Only the first case is a change between two known roles. The others fail on one point each:
    // the same role again, an unknown new role 7, an unknown old role -1, and a change to another
    // player.
    for (const auto& c : std::vector<Case>{{0, Json{{"id", "me"}, {"delta", 0}, {"role", 2}}, true},
                                           {0, Json{{"id", "me"}, {"delta", 0}, {"role", 0}}, false},
                                           {0, Json{{"id", "me"}, {"delta", 0}, {"role", 7}}, false},
                                           {-1, Json{{"id", "me"}, {"delta", 0}, {"role", 2}}, false},
                                           {0, Json{{"id", "b"}, {"delta", 0}, {"role", 2}}, false}}) {
        // Built anew for each case, because applying a delta changes the member's role.
        auto clan = ParseFull(Json{{"clan_core", Core()},
                                   {"clan_members", Json::array({Json{{"id", "me"}, {"role", c.oldRole}},
                                                                 Json{{"id", "b"}, {"role", 0}}})}});
        const Json message{{"clan", {{"clan_members", Json::array({c.entry})}}}};
        // The applier is used directly here, since ApplyDelta returns the clan and drops the
        // object that holds the role change.
        ClanDeltaApplier applier(clan);
        applier.Apply(&message, DeltaClanParser::Sections(&message));
        // Has to stop the test on a mismatch, because the optional is dereferenced below.
        ASSERT_EQ(applier.OwnRoleChange().has_value(), c.reported) << c.entry.dump();
        if (c.reported) {
            EXPECT_EQ(applier.OwnRoleChange()->oldRole, c.oldRole);
            EXPECT_EQ(applier.OwnRoleChange()->newRole, 2);
        }
    }
}

TEST(ClanParsersTest, ADeletingDeltaClearsTheClanWhateverElseItCarries) {
    Testing::TestWorld tw;
    auto clan = ParseFull(Json{{"clan_core", Core()}});
    // The deletion wins over the new name and the two members in the same message. The applier
    // lets go of the clan without editing it, so the caller's object still has its old name.
    EXPECT_EQ(ApplyDelta(clan, Json{{"clan_core", {{"delta", -1}, {"name", "x"}}}, {"clan_members", Members(2)}}), nullptr);
    EXPECT_EQ(clan->Name(), "Cats");
    // Not a deletion: other values of "delta" leave the clan.
    EXPECT_NE(ApplyDelta(clan, Json{{"clan_core", {{"delta", 1}}}}), nullptr);
    // No clan dictionary: nothing applied.
    const Json bad{{"clan", "x"}};
    ClanDeltaApplier applier(clan);
    // The section list is written by hand, because Sections would give an empty one for this
    // message; the applier has to cope with a missing clan object itself.
    applier.Apply(&bad, {ClanDataEntity::Core});
    EXPECT_EQ(applier.Clan(), clan);
}

TEST(ClanParsersTest, CopierHandsTheListsOverAndKeepsTheNumericId) {
    Testing::TestWorld tw;
    auto target = std::make_shared<Clan>("5", "Old", "a", 10, Clan::ClanType::Public);
    auto source = ParseFull(Json{{"clan_core", Core({{"slogan", "s"}})}, {"clan_members", Members(3)}});
    ClanSectionsCopier copier(target);
    // A null source copies nothing and leaves Applied false, which lets a caller tell it from a
    // real copy.
    copier.CopyFrom(nullptr);
    EXPECT_FALSE(copier.Applied());
    copier.CopyFrom(source);
    EXPECT_TRUE(copier.Applied());
    EXPECT_EQ(target->Id(), "77");
    // The text id is copied but the number is not, as it is set by the constructor. After such a
    // copy the two ids of one clan can differ, here "77" and 5.
    EXPECT_EQ(target->NumericId(), 5);
    EXPECT_EQ(target->Slogan(), "s");
    // The members are shared and not cloned, so a member changed through one clan is changed in
    // the other as well.
    EXPECT_EQ(target->MembersList(), source->MembersList());
    EXPECT_EQ(target->LoadedMembersList(), source->LoadedMembersList());
    EXPECT_EQ(target->RequestsList(), source->RequestsList());
}

}  // namespace
