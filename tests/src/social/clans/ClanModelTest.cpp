/*
 * Tests Clan and ClanMember as data holders, without socket traffic: counts, limits, ids, roles,
 * logos and the JSON of a member. A clan keeps two member lists, the synchronised one behind
 * AddMember, Members and MemberIds, and the loaded one that MemberById, RoleOf and JoinTimeOf
 * read. The tests fill them separately to show which call looks where. Each test builds a
 * TestWorld before it touches the model.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Resources.h"
#include "platform/localisation/Localization.h"
#include "social/clans/Clan.h"
#include "social/clans/IndexedClanMember.h"
#include "support/TestWorld.h"

using Quillory::Clans::Clan;
using Quillory::Clans::ClanMember;
using Role = ClanMember::Role;

namespace {

std::shared_ptr<ClanMember> Member(const std::string& id, Role role = Role::Member) {
    auto m = std::make_shared<ClanMember>(id, nullptr);
    m->SetClanRole(role);
    return m;
}

TEST(ClanModelTest, CountsFallBackToTheMemberListWhenNotReported) {
    Testing::TestWorld tw;
    Clan clan("1", "Cats", "a", 10, Clan::ClanType::Public);
    // Officers are the Admin members: b and c make 2, and the leader a is not counted among them.
    // Once the counts are set they win over the list, even where they disagree with it, as 7 does
    // with 4 entries.
    for (auto [id, role] : {std::pair{"a", Role::ClanLeader}, {"b", Role::Admin}, {"c", Role::Admin}, {"d", Role::Member}}) {
        clan.AddMember(Member(id, role));
    }
    EXPECT_EQ(clan.MembersCount(), 4);
    EXPECT_EQ(clan.OfficersCount(), 2);
    clan.SetMembersCount(7);
    clan.SetOfficersCount(1);
    EXPECT_EQ(clan.MembersCount(), 7);
    EXPECT_EQ(clan.OfficersCount(), 1);
}

TEST(ClanModelTest, AddAndRemoveFollowTheLimitAndTheSynchronisedList) {
    Testing::TestWorld tw;
    Clan clan("1", "Cats", "a", 2, Clan::ClanType::Public);
    clan.AddMember(Member("a"));
    clan.AddMember(Member("b"));
    EXPECT_TRUE(clan.IsFull());
    // The list already holds 2 of 2 entries, so c is left out.
    clan.AddMember(Member("c"));
    EXPECT_EQ(clan.MemberIds(), (std::vector<std::string>{"a", "b"}));
    // Longer than the limit is not full: the test is equality.
    clan.SetLimit(1);
    EXPECT_FALSE(clan.IsFull());

    // An id only in the loaded list stays there; one in both leaves both.
    clan.LoadedMembers().push_back(Member("z"));
    clan.LoadedMembers().push_back(clan.Members()[0]);
    clan.RemoveMember("z");
    EXPECT_NE(clan.MemberById("z"), nullptr);
    // The member a was put into the loaded list by hand above, so it can leave both lists.
    // AddMember does not touch the loaded list, which is why b, added that way alone, has no role
    // below.
    clan.RemoveMember("a");
    EXPECT_EQ(clan.MemberById("a"), nullptr);
    EXPECT_EQ(clan.MemberIds(), (std::vector<std::string>{"b"}));
    // In the synchronised list but not loaded: no role, no join time.
    EXPECT_EQ(clan.RoleOf("b"), -1);
    EXPECT_EQ(clan.JoinTimeOf("b"), 0);
}

TEST(ClanModelTest, NumericIdComesOnlyFromTheFullConstructor) {
    Testing::TestWorld tw;
    EXPECT_EQ(Clan("123", "", "", 0, Clan::ClanType::None).NumericId(), 123);
    EXPECT_EQ(Clan("-7", "", "", 0, Clan::ClanType::None).NumericId(), -7);
    // The whole text has to be an integer in range: letters, trailing text, an empty text, a
    // leading space and 99999999999, which does not fit 32 bits, all give 0.
    for (const char* bad : {"abc", "12x", "", "99999999999", " 5"}) {
        EXPECT_EQ(Clan(bad, "", "", 0, Clan::ClanType::None).NumericId(), 0) << bad;
    }
    Clan empty;
    // SetId changes the text id alone; the number keeps the 0 it got at construction.
    empty.SetId("42");
    EXPECT_EQ(empty.NumericId(), 0);
}

TEST(ClanModelTest, MemberRoleParsingAndLabels) {
    Testing::TestWorld tw;
    ClanMember m("p", nullptr);
    EXPECT_EQ(m.ClanRole(), Role::None);
    m.Parse(Engine::Json{{"role", 2}, {"join_time", 1700}});
    EXPECT_EQ(m.ClanRole(), Role::Admin);
    EXPECT_EQ(m.JoinClanTime(), 1700);
    m.Parse(Engine::Json{{"nick", "x"}});
    EXPECT_EQ(m.ClanRole(), Role::Admin);
    m.Parse(Engine::Json{{"role", "1"}});  // not an integer: left as it was
    EXPECT_EQ(m.ClanRole(), Role::Admin);
    // An integer outside the known roles resets the role to None, unlike a missing key or a text
    // value, which keep the earlier Admin.
    m.Parse(Engine::Json{{"role", 7}});
    EXPECT_EQ(m.ClanRole(), Role::None);

    using L = Localisation::Localization;
    EXPECT_EQ(ClanMember::RoleLabel(Role::Member), L::Get("key_0047"));
    EXPECT_EQ(ClanMember::RoleLabel(Role::ClanLeader), L::Get("key_0045"));
    EXPECT_EQ(ClanMember::RoleLabel(Role::Admin), L::Get("key_0046"));
    // A role value without a label is shown as its number.
    EXPECT_EQ(ClanMember::RoleLabel(static_cast<Role>(5)), "5");
    EXPECT_EQ(ClanMember::ColouredRoleLabel(Role::None), "[D3D3D3]None[-]");
    EXPECT_EQ(ClanMember::ColouredRoleLabel(Role::ClanLeader), "[C438FF]" + L::Get("key_0045") + "[-]");
    EXPECT_EQ(ClanMember::ColouredRoleLabel(Role::Admin), "[3883FF]" + L::Get("key_0046") + "[-]");
}

TEST(ClanModelTest, LogosComeFromTheTableAndAreCachedUntilTheIndexChanges) {
    Testing::TestWorld tw;
    tw.world().resources().SetDataRoot(std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
    const auto& table = Clan::LogoTable();
    ASSERT_GE(table.size(), 2u);
    EXPECT_EQ(table.at(0)->name, "ItemsIcons/CatClanIcon/clan_logo_00");
    Clan clan("1", "Cats", "a", 10, Clan::ClanType::Public);
    const auto first = clan.Logo();
    ASSERT_NE(first, nullptr);
    // A new clan already shows the logo of index 0, so setting 0 again must hand back the same
    // object.
    clan.SetLogo(0);
    EXPECT_EQ(clan.Logo(), first);
    clan.SetLogo(1);
    EXPECT_EQ(clan.Logo(), table.at(1));
    // Indices start at 0, so the size is one past the last logo; such an index gives null.
    clan.SetLogo(static_cast<int32_t>(table.size()));
    EXPECT_EQ(clan.Logo(), nullptr);
    EXPECT_EQ(Clan::TypeName(Clan::ClanType::Public), Localisation::Localization::Get("key_0084"));
    EXPECT_EQ(Clan::TypeName(Clan::ClanType::None), "");
}

TEST(ClanModelTest, MemberJsonCarriesRoleAndJoinTime) {
    Testing::TestWorld tw;
    ClanMember m("p", nullptr);
    m.Nick = "Tom";
    m.SetClanRole(Role::ClanLeader);
    m.SetJoinClanTime(99);
    ClanMember back("p", nullptr);
    // The member goes through JSON into a second object, so a key written by one side but not read
    // by the other would show up here.
    back.Parse(m.ToJsonValue());
    EXPECT_EQ(back.Nick, "Tom");
    EXPECT_EQ(back.ClanRole(), Role::ClanLeader);
    EXPECT_EQ(back.JoinClanTime(), 99);
    // A ranked copy keeps what only the client knows: the rank and the leader flag.
    m.Rank = 12;
    m.IsLeader = true;
    // The position 3 comes from the argument, the other values from the copied member.
    const Quillory::Clans::IndexedClanMember ranked(m, 3);
    EXPECT_EQ(ranked.Position, 3);
    EXPECT_EQ(ranked.Rank, 12);
    EXPECT_TRUE(ranked.IsLeader);
    EXPECT_EQ(ranked.ClanRole(), Role::ClanLeader);
    EXPECT_EQ(ranked.JoinClanTime(), 99);
}

}  // namespace
