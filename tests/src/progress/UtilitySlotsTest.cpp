/*
 * The tests cover the utility dictionary and id slots and the typed values built on them. A value
 * reads its entry once and caches it; writing through it updates the slot, saves it, queues a sync
 * command and raises Changed. Server data and clearing drop the cache. The last test runs without
 * a sync manager, where a write can only stay local.
 */
#include "ProgressFixture.h"
#include "progress/slots/ProgressEnumValue.h"
#include "progress/slots/ProgressFloatValue.h"
#include "progress/slots/ProgressIntValue.h"
#include "progress/slots/ProgressLongValue.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/ProgressStringValue.h"
#include "progress/slots/UtilityIdFlag.h"
#include "progress/slots/UtilityValues.h"
#include "progress/slots/base/SlotHasher.h"

using Engine::Json;
using namespace Quillory;

namespace {

using UtilitySlotsTest = ProgressFixture;

// The fixed underlying type lets a Mode hold any int32_t, so the stored 7 used in ValueKinds is a
// valid value without a name.
enum class Mode : int32_t { A = 0, B = 1 };

ProgressSyncManager& M() { return ProgressSyncManager::Instance(); }

}  // namespace

TEST_F(UtilitySlotsTest, UtilityDictionaryTreeKeysAndCanonicalText) {
    auto& slot = UtilityValues::Dictionary();
    slot.Apply(Json{{"1", 5}, {"3", 2}});
    EXPECT_EQ(slot.GetInt(1, 0), 5);
    EXPECT_EQ(slot.GetString(3, ""), "2");
    EXPECT_EQ(slot.GetLong(2, -1), -1);
    // Key 1 with value 5, then key 3 with value 2.
    EXPECT_EQ(slot.CanonicalText(), "1532");
    // One key that is not a number empties the whole dictionary: neither the valid entry "1" nor
    // the earlier contents survive.
    slot.Apply(Json{{"1", 5}, {"x", 2}});
    EXPECT_TRUE(tw.HasLineContaining("key is not a number"));
    EXPECT_EQ(slot.Data(), Json::object());
}

TEST_F(UtilitySlotsTest, UtilityIdsAreASet) {
    auto& ids = UtilityValues::Ids();
    ids.Apply(Json{4, 4, 7});
    EXPECT_EQ(ids.Data(), (Json{4, 7}));
    // Adding and removing return whether the set changed, so repeating either one returns false.
    EXPECT_FALSE(ids.AddId(4));
    EXPECT_TRUE(ids.RemoveId(4));
    EXPECT_FALSE(ids.RemoveId(4));
    // Reading stops at the first element that is not a number. 1 is kept, 3 after it is lost, and
    // the old 7 is gone too.
    ids.Apply(Json{1, "x", 3});
    EXPECT_EQ(ids.ToList(), (std::vector<int32_t>{1}));
}

TEST_F(UtilitySlotsTest, KeyedValueReadsOnceAndEveryWriteQueuesAndAnnounces) {
    ProgressLongValue restoring(UtilityKey::LastTokensRestoring, -1);
    auto& slot = UtilityValues::Dictionary();
    int changed = 0;
    restoring.Changed().Add([&] { ++changed; }).Detach();

    // This first read finds no entry and caches the default, which is what hides the direct write
    // of 77 below.
    EXPECT_EQ(restoring.Value(), -1);
    slot.Set(2, 77);  // another path changes the entry: the read value stays
    EXPECT_EQ(restoring.Value(), -1);

    restoring.SetValue(5);
    EXPECT_EQ(slot.Get(2), Json(5));
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    const Json& m = *M().PendingCommands()[0].message;
    EXPECT_EQ(m["id"], 68);
    EXPECT_EQ(m["p"], (Json{{"1", {{"2", 5}}}}));
    // The command carries the hash of slot 14 as it stands after the write: key 2 and value 5 give
    // "25".
    EXPECT_EQ(m["h"], (Json{{"14", SlotHasher::Hash("25")}}));
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotData_UtDiSl"), R"({"2":5})");
    // Writing an equal value is not filtered out; it queues and announces again.
    restoring.SetValue(5);
    EXPECT_EQ(M().PendingCommands().size(), 2u);
    EXPECT_EQ(changed, 2);
    restoring.Reset();
    EXPECT_EQ(changed, 3);
    // Reset stores the default -1 as an entry instead of removing the key.
    EXPECT_EQ(slot.Get(2), Json(-1));
}

TEST_F(UtilitySlotsTest, ServerDataOrClearingDropsTheCachedValue) {
    ProgressIntValue gifts(UtilityKey::ShopTakenGifts, 0);
    // The read fills the cache first; without it, the 4 below would not prove that server data
    // drops a cached value.
    EXPECT_EQ(gifts.Value(), 0);
    ProgressSlotRegistry::ApplyServerSlots(Json{{"14", {{"3", 4}}}});
    EXPECT_EQ(gifts.Value(), 4);
    ProgressSlotRegistry::ClearAllSlots();
    EXPECT_EQ(gifts.Value(), 0);
}

TEST_F(UtilitySlotsTest, ValueKinds) {
    ProgressFloatValue rate(UtilityKey::AvailableTokens, 0.5f, 100);
    EXPECT_FLOAT_EQ(rate.Value(), 0.5f);
    rate.SetValue(1.234f);
    // The float is stored as an integer scaled by 100: 1.234 becomes 123, and the third decimal is
    // lost.
    EXPECT_EQ(UtilityValues::Dictionary().Get(1), Json(123));
    // A second object is needed because rate answers from its cache; only a fresh read turns 123
    // back into 1.23.
    ProgressFloatValue reread(UtilityKey::AvailableTokens, 0.5f, 100);
    EXPECT_FLOAT_EQ(reread.Value(), 1.23f);

    ProgressStringValue text(UtilityKey::ShopTakenGifts, "none");
    EXPECT_EQ(text.Value(), "none");
    text.SetValue("abc");
    EXPECT_EQ(UtilityValues::Dictionary().GetString(3, ""), "abc");

    UtilityValues::Dictionary().Set(2, 7);
    ProgressEnumValue<Mode> mode(UtilityKey::LastTokensRestoring, Mode::A);
    // The stored number is converted without checking it against the enumerators.
    EXPECT_EQ(static_cast<int32_t>(mode.Value()), 7);
    mode.SetValue(Mode::B);
    EXPECT_EQ(UtilityValues::Dictionary().Get(2), Json(1));

    // A stored entry that cannot be converted fails the read and leaves the value not loaded.
    UtilityValues::Dictionary().Set(3, "x");
    ProgressIntValue bad(UtilityKey::ShopTakenGifts, 0);
    EXPECT_THROW(bad.Value(), std::runtime_error);
    EXPECT_FALSE(bad.Loaded());
}

TEST_F(UtilitySlotsTest, NoneKeyIsRefusedButTheValueStillCachesAndAnnounces) {
    ProgressIntValue none(UtilityKey::None, 0);
    int changed = 0;
    none.Changed().Add([&] { ++changed; }).Detach();
    none.SetValue(3);
    EXPECT_TRUE(tw.HasLine("Tring to Add NONE key"));
    // The refused key stops only the command. The object still returns 3, so Value() does not
    // prove that a write was stored.
    EXPECT_EQ(none.Value(), 3);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(M().PendingCommands().empty());
}

TEST_F(UtilitySlotsTest, IdFlagAddsThroughTheIdCommand) {
    UtilityIdFlag flag(static_cast<UtilityId>(12));
    EXPECT_FALSE(flag.Value());
    flag.SetValue(true);
    EXPECT_TRUE(UtilityValues::Ids().Contains(12));
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    // The id travels as text, not as a number.
    EXPECT_EQ((*M().PendingCommands()[0].message)["p"], (Json{{"1", "12"}}));
    flag.SetValue(true);  // already held: no second command
    EXPECT_EQ(M().PendingCommands().size(), 1u);
}

TEST(UtilitySlotsWithoutStream, AWriteWithNoProgressStreamIsReportedAndKeptLocally) {
    Testing::TestWorld tw;
    // This test has no fixture, so it must initialise storage itself, and no sync manager exists
    // in its world.
    ASSERT_TRUE(Storager::TryInitialize(Storing::StorageKeyDerivation::FromInstallTime(7)));
    UtilityValues::AddUtilityValue(UtilityKey::AvailableTokens, Json(3));
    EXPECT_EQ(UtilityValues::Dictionary().Get(1), Json(3));
    EXPECT_TRUE(tw.HasLineContaining("[Progress] no progress stream: command"));
    // The write must not create a manager as a side effect.
    EXPECT_EQ(tw.world().Find<ProgressSyncManager>(), nullptr);
}
