/*
 * Checks the item slot, which keeps counts in a JSON tree keyed by owner, then item type, then
 * item id, beside a list of card batches under "v". The tests change a slot through its add,
 * remove, queue and apply calls, then compare the tree, the counts and the item objects it hands
 * back. The last test produces the starting data through the registry and reads the saved text
 * from the preferences.
 */
#include "ProgressFixture.h"
#include "progress/slots/ItemsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"

using Engine::Json;
using namespace Quillory;

namespace {

using ItemsSlotTest = ProgressFixture;

// Owner 0 files the item in the tree's "0" branch; an owner such as 9002 files it in the branch of
// that id.
ItemParamsPtr Ref(int32_t id, int32_t count, int32_t owner = 0) {
    auto p = ItemParams::Create(id, count);
    p->SetOwner(owner);
    return p;
}

}  // namespace

TEST_F(ItemsSlotTest, NewPlayerStartingItemsTree) {
    auto slot = Slot::Create<ItemsSlot>();
    slot->AddConsumable(*Ref(2001, 5));
    slot->PrepareData();
    // PrepareData replaces what the slot held: the five of 2001 added before it are gone. The five
    // items counted below are 1003, 9002, 4006 and the two owned by 9002.
    EXPECT_EQ(slot->ToJson(), R"({"0":{"3":{"1003":1},"2":{"9002":1},"6":{"4006":1}},"9002":{"3":{"2003":1,"6003":1}},"v":[]})");
    ASSERT_TRUE(slot->GetItem(*Ref(9002, 1)));
    EXPECT_EQ(slot->ListItems(ItemType::Stats, 9002).size(), 2u);
    EXPECT_EQ(slot->AllItems().size(), 5u);
}

TEST_F(ItemsSlotTest, RemovingTheLastCountDropsEmptyTablesOnly) {
    auto slot = Slot::Create<ItemsSlot>();
    slot->PrepareData();
    auto cards = Ref(2004, 3, 9002);
    slot->AddConsumable(*cards);
    EXPECT_EQ(slot->Data()["9002"].size(), 2u);
    // Asking for more than is held (4 of 3) or for zero fails and changes nothing, so the exact 3
    // can still be taken afterwards.
    EXPECT_FALSE(slot->Remove(*Ref(2004, 4, 9002)));
    EXPECT_FALSE(slot->Remove(*Ref(2004, 0, 9002)));
    EXPECT_TRUE(slot->Remove(*cards));
    EXPECT_EQ(slot->Data()["9002"], (Json{{"3", {{"2003", 1}, {"6003", 1}}}}));
    auto chest = Ref(4006, 1);
    EXPECT_TRUE(slot->Remove(*chest));
    EXPECT_FALSE(slot->Data()["0"].contains("6"));
}

TEST_F(ItemsSlotTest, SingleItemsAndObjectsFollowTheCounts) {
    auto slot = Slot::Create<ItemsSlot>();
    auto cat = Ref(9002, 5);
    EXPECT_TRUE(slot->AddSingle(*cat));
    // AddSingle also cuts the count of the object passed in, here from 5 to 1.
    EXPECT_EQ(cat->Count(), 1);
    EXPECT_FALSE(slot->AddSingle(*Ref(9002, 1)));
    EXPECT_EQ(slot->CountOf(*cat), 1);

    auto coins = Ref(1003, 2);
    slot->AddConsumable(*coins);
    const auto first = slot->GetItem(*coins);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Count(), 2);
    slot->AddConsumable(*Ref(1003, 3));
    const auto second = slot->GetItem(*coins);
    // A changed count gives a new item object, so a pointer kept from an earlier GetItem is not
    // the current one.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Count(), 5);
    EXPECT_TRUE(slot->Remove(*Ref(1003, 5)));
    EXPECT_FALSE(slot->GetItem(*coins));
    slot->AddConsumable(*Ref(1003, 2147483647));
    // The count stops at the int32 maximum instead of wrapping round: 2147483647 + 10 stays
    // 2147483647.
    slot->AddConsumable(*Ref(1003, 10));
    EXPECT_EQ(slot->CountOf(*coins), 2147483647);
}

TEST_F(ItemsSlotTest, VacantCardQueue) {
    auto slot = Slot::Create<ItemsSlot>();
    EXPECT_EQ(slot->PeekCardBatch(), 0);
    slot->DequeueCardBatch();  // empty: nothing happens
    slot->EnqueueCardBatch(*Ref(1004, 5));
    slot->EnqueueCardBatch(*Ref(1004, 3));
    EXPECT_EQ(slot->PeekCardBatch(), 5);
    slot->DequeueCardBatch();
    EXPECT_EQ(slot->PeekCardBatch(), 3);
    EXPECT_EQ(slot->Data()["v"], (Json{3}));
}

TEST_F(ItemsSlotTest, ApplyReadsOwnersFormatErrorsAndStopsAtBadKeys) {
    auto slot = Slot::Create<ItemsSlot>();
    slot->Apply(Json::parse(R"({"0":{"3":{"1003":"2"}},"v":[4,1]})"));
    EXPECT_EQ(slot->CountOf(*Ref(1003, 1)), 2);
    EXPECT_EQ(slot->CardBatches(), (std::vector<int32_t>{4, 1}));

    slot->Apply(Json::object());
    EXPECT_TRUE(tw.logs().empty());
    slot->Apply(Json{{"x", 1}});
    EXPECT_TRUE(tw.HasLine("Parsing ItemsSlotError: Incorrect data format!"));

    slot->Apply(Json::parse(R"({"0":{"3":{"1003":1}},"cat":{"3":{"2003":1}},"v":[9]})"));
    EXPECT_TRUE(tw.HasLineContaining("Parsing ItemsSlotError: Input string"));
    // Reading stops at the owner key "cat", which is not a number. Owner 0 stands before it and is
    // kept; "v" stands after it and stays unread.
    EXPECT_EQ(slot->CountOf(*Ref(1003, 1)), 1);
    EXPECT_TRUE(slot->CardBatches().empty());
}

TEST_F(ItemsSlotTest, RegistryGivesANewPlayerItemsAndCoins) {
    ProgressSlotRegistry::PrepareAndSaveAll();
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotData_items"),
              R"({"0":{"3":{"1003":1},"2":{"9002":1},"6":{"4006":1}},"9002":{"3":{"2003":1,"6003":1}},"v":[]})");
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotData_currency"), R"({"1001":50})");
}
