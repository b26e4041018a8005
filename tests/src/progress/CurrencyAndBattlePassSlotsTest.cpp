/*
 * Checks how the currency and battle pass slots turn their state into JSON and back, along with
 * the currency text used for hashing and the saved form of a product. The two slots differ when a
 * read fails: currencies are cleared and keep only what was read before the bad entry, while the
 * battle pass keeps its previous record.
 */
#include "ProgressFixture.h"
#include "progress/catalog/ProductSaveData.h"
#include "progress/slots/BattlePassSlot.h"
#include "progress/slots/CurrencySlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/SlotHasher.h"

using Engine::Json;
using namespace Quillory;

namespace {

using CurrencyAndBattlePassSlotsTest = ProgressFixture;


}  // namespace

TEST_F(CurrencyAndBattlePassSlotsTest, CanonicalTextListsHeldCurrenciesByIdWhileTheTreeKeepsEveryEntry) {
    auto slot = Fresh<CurrencySlot>(Json{{"2001", 3}, {"1001", 50}, {"3001", 0}});
    // Id and count are joined without separators in id order: 1001 and 50, then 2001 and 3. The
    // zero count of 3001 is left out, though it stays in the data.
    EXPECT_EQ(slot->CanonicalText(), "10015020013");
    EXPECT_EQ(slot->Hash(), SlotHasher::Hash("10015020013"));
    EXPECT_EQ(slot->Data(), (Json{{"2001", 3}, {"1001", 50}, {"3001", 0}}));

    // Asking for a currency that is not there adds it with count 0. That changes the data but not
    // the canonical text, so the hash stays the same.
    const auto none = slot->GetCurrency(*ItemParams::Create(1002));
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(slot->Data()["1002"], 0);
    EXPECT_EQ(slot->CanonicalText(), "10015020013");
    // A negative count is left out of the text like a zero, while its entry still counts among the
    // four.
    slot->SetCurrency(2001, -4);
    EXPECT_EQ(slot->CanonicalText(), "100150");
    EXPECT_EQ(slot->AllCurrencies().size(), 4u);
}

TEST_F(CurrencyAndBattlePassSlotsTest, CurrencyApplyAcceptsNumericTextsAndStopsAtTheFirstBadEntry) {
    auto slot = Fresh<CurrencySlot>(Json{{"1001", 50}, {"2001", "7"}});
    EXPECT_EQ(slot->CountOf(1001), 50);
    EXPECT_EQ(slot->CountOf(2001), 7);
    slot->Apply(Json{{"coins", 5}});
    EXPECT_TRUE(tw.HasLineContaining("Exception in currency slot parse data: "));
    EXPECT_EQ(slot->Data(), Json::object());
    // The entries are read in key order: 1001 is kept, 2001 fails, and 3001 is never reached.
    slot->Apply(Json{{"1001", 9}, {"2001", "x"}, {"3001", 1}});
    EXPECT_EQ(slot->Data(), (Json{{"1001", 9}}));
}

TEST_F(CurrencyAndBattlePassSlotsTest, NewPlayerHasOnlyFiftyCoinsAndHearsAboutThem) {
    auto slot = Fresh<CurrencySlot>(Json{{"2001", 3}});
    std::vector<std::pair<int32_t, int32_t>> heard;
    CurrencySlot::OnCurrencyChanged().Add([&](const std::shared_ptr<CurrencyItem>& c) { heard.emplace_back(c->Id(), c->Count()); }).Detach();
    // Preparing a new player's data drops the earlier 2001 entry and announces only the 50 coins.
    slot->PrepareData();
    EXPECT_EQ(slot->Data(), (Json{{"1001", 50}}));
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{1001, 50}}));
    EXPECT_EQ(ProgressSlotRegistry::DefaultSlotData({3})["3"], (Json{{"1001", 50}}));
}

TEST_F(CurrencyAndBattlePassSlotsTest, BattlePassTreeOmitsDefaultsAndWritesFlagsAsOne) {
    auto slot = Slot::Create<BattlePassSlot>();
    EXPECT_EQ(slot->Data(), (Json{{"r", Json::object()}}));
    // Starting a season sets the last and current season to 4, the active flag and the start time.
    slot->StartSeason(1000, 4);
    slot->MarkFakeEnded();
    EXPECT_EQ(slot->Data(), (Json{{"l", 4}, {"c", 4}, {"a", 1}, {"f", 1}, {"s", 1000}, {"r", Json::object()}}));
    EXPECT_TRUE(slot->AddReceivedReward(3, TypeReward::Paid));
    EXPECT_FALSE(slot->AddReceivedReward(3, TypeReward::Paid));
    EXPECT_FALSE(slot->IsRewardReceived(3, TypeReward::Free));
    // Ending removes the current season, active flag and start time, but keeps the last season,
    // the fake-end flag and the rewards. Paid is saved as 1.
    slot->EndSeason(2000);
    const Json ended = slot->Data();
    EXPECT_EQ(ended, (Json{{"l", 4}, {"f", 1}, {"e", 2000}, {"r", {{"3", {1}}}}}));

    // Read back, the unset start time is 0, not -1.
    slot->Apply(ended);
    EXPECT_EQ(slot->StartTime(), 0);
    EXPECT_EQ(slot->LastSeason(), 4);
    EXPECT_TRUE(slot->IsRewardReceived(3, TypeReward::Paid));
    EXPECT_FALSE(slot->IsActive());

    // Sets the remaining flag so that the next start has something to clear; a new season also
    // resets the end time to -1 and forgets the received rewards.
    slot->MarkEndMarked();
    slot->StartSeason(3000, 5);
    EXPECT_FALSE(slot->EndMarked());
    EXPECT_FALSE(slot->FakeEnded());
    EXPECT_EQ(slot->EndTime(), -1);
    EXPECT_FALSE(slot->IsRewardReceived(3, TypeReward::Paid));
}

TEST_F(CurrencyAndBattlePassSlotsTest, BattlePassReadDropsEmptyRewardListsAndKeepsTheRecordOnFailure) {
    // Flags are true for values other than 0, so m of 2 counts as set. The season may be numeric
    // text, and level 4 with its empty list is dropped.
    auto slot = Fresh<BattlePassSlot>(Json{{"m", 2}, {"a", 0}, {"c", "6"}, {"r", {{"3", {0, 1}}, {"4", Json::array()}}}});
    EXPECT_TRUE(slot->EndMarked());
    EXPECT_FALSE(slot->IsActive());
    EXPECT_EQ(slot->CurrentSeason(), 6);
    EXPECT_EQ(slot->Record().receivedRewards.size(), 1u);
    EXPECT_EQ(slot->Record().receivedRewards.at(3), (std::vector<TypeReward>{TypeReward::Free, TypeReward::Paid}));
    slot->Apply(Json{{"c", "x"}});
    EXPECT_TRUE(tw.HasLineContaining("Exception in battle pass slot parse data: "));
    EXPECT_EQ(slot->CurrentSeason(), 6);
}

TEST_F(CurrencyAndBattlePassSlotsTest, ProductRecordJsonForm) {
    // The item is saved as id:count text and the type as its number, and both must survive the way
    // back.
    const ProductSaveData product("gems", ItemParams::Create(2001, 30), ProductType::Random);
    const Json j = product;
    EXPECT_EQ(j.dump(), R"({"productName":"gems","productItem":"2001:30","productType":2})");
    const auto back = j.get<ProductSaveData>();
    EXPECT_EQ(back.productItem->Id(), 2001);
    EXPECT_EQ(back.productItem->Count(), 30);
    EXPECT_EQ(back.productType, ProductType::Random);
}
