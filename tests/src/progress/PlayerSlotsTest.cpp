/*
 * Checks four player slots in isolation: what they take from a JSON tree, what their setters and
 * removers accept, and what they write back. A slot is made on its own or through Fresh, which
 * applies a tree at once, so no command queue is involved. Bad input is judged in two places, the
 * log lines caught by the fixture and the state left in the slot, because an apply that fails part
 * way keeps the fields it had already read. The last test alone goes through the registry.
 */
#include "ProgressFixture.h"
#include "progress/slots/LevelingSlot.h"
#include "progress/slots/PlayerInfoSlot.h"
#include "progress/slots/PlayerStatisticsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"
#include "progress/slots/base/SlotHasher.h"

using Engine::Json;
using namespace Quillory;

namespace {

using PlayerSlotsTest = ProgressFixture;


// Returns a copy of the params, with the owner set. The owner picks the trophy entry, and 0 is the
// entry without an owner.
ItemParams Trophies(int32_t id, int32_t count, int32_t owner) {
    auto p = ItemParams::Create(id, count);
    p->SetOwner(owner);
    return *p;
}

}  // namespace

TEST_F(PlayerSlotsTest, NickIsCutOnACharacterFilteredAndBlankGivesEmpty) {
    auto slot = Slot::Create<PlayerInfoSlot>();
    std::string seen;
    slot->SetNickFilter([&](const std::string& s) {
        seen = s;
        return s;
    });
    // 25 letters go in and the filter sees 20, so the cut comes before the filter.
    slot->SetNick("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(seen, "abcdefghijklmnopqrst");
    EXPECT_EQ(slot->Nick(), "abcdefghijklmnopqrst");
    slot->SetNick("    ");
    EXPECT_EQ(slot->Nick(), "");
    // Spaces around a visible character stay; a nick made up of spaces becomes empty.
    slot->SetNick(" a ");
    EXPECT_EQ(slot->Nick(), " a ");
    // 19 units, then a character of two units that would pass the limit: it is left out whole.
    slot->SetNick(std::string(19, 'x') + "\xF0\x9F\x98\x80" + "y");
    EXPECT_EQ(slot->Nick(), std::string(19, 'x'));
    // The blank test also covers the filter's answer: "bad" turns into one space and ends as an
    // empty nick.
    slot->SetNickFilter([](const std::string&) { return std::string(" "); });
    slot->SetNick("bad");
    EXPECT_EQ(slot->Nick(), "");
}

TEST_F(PlayerSlotsTest, PlayerInfoApplyKeepsNickWithoutNAndResetsAvatarWithoutA) {
    auto slot = Fresh<PlayerInfoSlot>(Json{{"n", "Kit"}, {"a", 4}});
    EXPECT_EQ(slot->Data(), (Json{{"a", 4}, {"n", "Kit"}}));
    slot->Apply(Json::object());
    EXPECT_EQ(slot->Nick(), "Kit");
    EXPECT_EQ(slot->AvatarIndex(), 0);
    // "n" is stored before "a" is converted, so the new nick stays although the avatar value
    // raises the logged exception.
    slot->Apply(Json{{"n", "Tom"}, {"a", "x"}});
    EXPECT_EQ(slot->Nick(), "Tom");
    EXPECT_TRUE(tw.HasLineContaining("Exception in Player_InfoApplyer: "));
}

TEST_F(PlayerSlotsTest, LevelingDefaultsAndTree) {
    auto slot = Fresh<LevelingSlot>(Json{{"e", 40}});
    EXPECT_EQ(slot->Level(), 1);
    EXPECT_EQ(slot->Data(), (Json{{"l", 1}, {"e", 40}}));
    // A level sent as text is converted, "7" to 7, while the array further down cannot be and is
    // logged.
    slot->Apply(Json{{"l", "7"}, {"e", 2}});
    EXPECT_EQ(slot->Level(), 7);
    slot->Clear();
    EXPECT_EQ(slot->Data(), (Json{{"l", 1}, {"e", 0}}));
    slot->Apply(Json{{"l", Json::array()}});
    EXPECT_TRUE(tw.HasLineContaining("Exception in Leveling: "));
}

TEST_F(PlayerSlotsTest, StatisticValuesRaiseBothEventsInOrder) {
    auto slot = Fresh<PlayerStatisticsSlot>(Json{{"kills", 3}});
    std::vector<std::string> order;
    PlayerStatisticsSlot::StatisticsChanged().Add([&] { order.push_back("all"); }).Detach();
    PlayerStatisticsSlot::StatisticChanged().Add([&](const std::string& k, const Json& v) { order.push_back(k + v.dump()); }).Detach();
    slot->SetValue("wins", 2);
    // The general event comes before the one that names the key and value.
    EXPECT_EQ(order, (std::vector<std::string>{"all", "wins2"}));
    EXPECT_EQ(slot->Data(), (Json{{"kills", 3}, {"wins", 2}}));
    slot->Clear();
    EXPECT_EQ(slot->Data(), Json::object());
}

TEST_F(PlayerSlotsTest, TrophyTreeOwnersClaimsAndCanonicalText) {
    auto slot = Fresh<TrophySlot>(Json{{"t", {{"0", 120}, {"2002", 35}}}, {"r", {1, 2}}, {"u", {5}}, {"i", 3}, {"scsd", "{\"a\":1}"}});
    // The tree is keyed by owner, and the item id follows from it: owner 0 gives item 3003, owner
    // 2002 gives 7003.
    EXPECT_EQ(slot->GetTrophyEntry(0)->Id(), 3003);
    EXPECT_EQ(slot->GetTrophyEntry(0)->Count(), 120);
    EXPECT_EQ(slot->GetTrophyEntry(2002)->Id(), 7003);
    EXPECT_EQ(slot->GetTrophyEntry(2002)->Count(), 35);
    // Keys and values are joined without separators: 0, 120, 2002, 35.
    EXPECT_EQ(SlotHasher::CanonicalText(slot->Data()["t"]), "0120200235");
    // "s" is written even when empty, and "scsd" is left out of the written tree although its text
    // is parsed into the season data.
    EXPECT_EQ(slot->Data(), (Json{{"t", {{"0", 120}, {"2002", 35}}}, {"r", {1, 2}}, {"s", Json::array()}, {"u", {5}}, {"i", 3}}));
    EXPECT_EQ(slot->SeasonData(), (Json{{"a", 1}}));
    EXPECT_EQ(slot->GetStatItems(ItemType::Stats, 2002).size(), 1u);
    EXPECT_TRUE(slot->GetStatItems(ItemType::Cat, 2002).empty());

    // A tree without "i" keeps the season id; the season data does not survive an apply without it.
    slot->Apply(Json{{"t", Json::object()}});
    EXPECT_EQ(slot->SeasonId(), 3);
    EXPECT_FALSE(slot->SeasonData());
    slot->Clear();
    // Clear sets the season id to -2, unlike an apply without "i", which left it at 3.
    EXPECT_EQ(slot->SeasonId(), -2);
}

TEST_F(PlayerSlotsTest, TrophyAddAndRemoveRules) {
    auto slot = Slot::Create<TrophySlot>();
    slot->AddTrophies(Trophies(7003, 10, 2002));
    slot->AddTrophies(Trophies(1001, 10, 0));
    EXPECT_TRUE(tw.HasLine("Wrong Add Trophy Index! 1001"));
    EXPECT_FALSE(slot->GetTrophyEntry(0));
    // A removal is all or nothing: 11 out of 10 fails and takes nothing, as the later removal of
    // exactly 10 shows. A count of 0 is refused too.
    EXPECT_FALSE(slot->RemoveTrophies(Trophies(7003, 11, 2002)));
    EXPECT_FALSE(slot->RemoveTrophies(Trophies(7003, 0, 2002)));
    EXPECT_FALSE(slot->RemoveTrophies(Trophies(3003, 1, 0)));  // no entry
    EXPECT_FALSE(slot->RemoveTrophies(Trophies(1001, 1, 2002)));
    EXPECT_TRUE(tw.HasLine("Wrong Ramove Trophy Index! 1001"));
    EXPECT_TRUE(slot->RemoveTrophies(Trophies(7003, 10, 2002)));
    // Removing the last trophy leaves an entry with count 0, not a missing entry.
    ASSERT_TRUE(slot->GetTrophyEntry(2002));
    EXPECT_EQ(slot->GetTrophyEntry(2002)->Count(), 0);
    slot->AddTrophies(Trophies(3003, 2147483647, 0));
    // The sum would pass the int32 maximum, so the count stays at that maximum and does not wrap
    // to a negative number.
    slot->AddTrophies(Trophies(3003, 5, 0));
    EXPECT_EQ(slot->GetTrophyEntry(0)->Count(), 2147483647);
}

TEST_F(PlayerSlotsTest, TrophyRewardClaims) {
    auto slot = Fresh<TrophySlot>(Json{{"i", 4}, {"u", {7, 8}}});
    slot->MarkRewardClaimed(5, 7, true);  // another season: nothing changes
    EXPECT_FALSE(slot->IsRewardClaimed(7));
    EXPECT_TRUE(slot->IsRewardUnobtained(7));
    slot->MarkRewardClaimed(4, 7, true);
    // With false as the last argument the season is not compared, so reward 8 is claimed under
    // season 99 while the slot is at 4. Claiming also takes the reward off the unobtained list.
    slot->MarkRewardClaimed(99, 8, false);
    EXPECT_TRUE(slot->IsRewardClaimed(7));
    EXPECT_TRUE(slot->IsRewardClaimed(8));
    EXPECT_FALSE(slot->IsRewardUnobtained(8));
    slot->ClearSeasonRewards();
    EXPECT_FALSE(slot->IsRewardClaimed(7));
}

TEST_F(PlayerSlotsTest, TrophyApplyStopsAtABadKeyKeepingWhatWasRead) {
    // "0" is read and kept, then "cat" fails as an owner number and ends the whole apply. The
    // order of the keys in this literal does not matter.
    auto slot = Fresh<TrophySlot>(Json{{"r", {1}}, {"t", {{"0", 5}, {"cat", 3}}}});
    EXPECT_TRUE(tw.HasLine("TrophySlot error: parsing data!"));
    EXPECT_EQ(slot->GetTrophyEntry(0)->Count(), 5);
    EXPECT_FALSE(slot->IsRewardClaimed(1));  // "r" is read after "t"
}

TEST_F(PlayerSlotsTest, RegistryCreatesThePlayerSlotClasses) {
    EXPECT_NE(ProgressSlotRegistry::GetAs<PlayerInfoSlot>(ProgressSlotId::PlayerInfo), nullptr);
    EXPECT_NE(ProgressSlotRegistry::GetAs<LevelingSlot>(ProgressSlotId::Leveling), nullptr);
    EXPECT_NE(ProgressSlotRegistry::GetAs<PlayerStatisticsSlot>(ProgressSlotId::PlayerStatistics), nullptr);
    EXPECT_NE(ProgressSlotRegistry::GetAs<TrophySlot>(ProgressSlotId::Trophy), nullptr);
}
