/*
 * The tests follow progress slots from stored text to live state and back: loading, applying,
 * saving, hashing and clearing. CounterSlot exercises the base slot behaviour by itself, while the
 * registry tests run the real slots together. The remaining tests cover the player id, the sync
 * switch and two small helpers. Much of this state is reached through static calls, so the order
 * of steps within a test matters.
 */
#include <stdexcept>

#include "ProgressFixture.h"
#include "core/settings/Defs.h"
#include "net/AuthorizationState.h"
#include "progress/data/SaturatingMath.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/DictionarySlot.h"
#include "progress/slots/base/KeptListSlot.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/ProgressConverter.h"
#include "progress/slots/base/SelfClearedProgress.h"
#include "progress/slots/base/SlotHasher.h"
#include "progress/sync/ProgressSyncSwitch.h"

using Engine::Json;
using namespace Quillory;

namespace {

// A dictionary slot with a counter that refuses a negative value.
class CounterSlot : public DictionarySlot {
public:
    ProgressSlotId SlotId() const override { return ProgressSlotId::Currency; }
    // The name forms the storage keys used below, "SlotData_counter" and
    // "SlotOfflineData_counter".
    std::string Name() const override { return "counter"; }
    Json Data() override { return Json{{"c", count}}; }
    // The cleared value is 5 rather than 0, so a cleared slot can be told apart from one left half
    // applied by ApplyDictionary.
    void Clear() override { count = 5; }
    int64_t count = 5;

protected:
    void ApplyDictionary(const Json& d) override {
        count = 0;  // partly applied before the check below
        // A dictionary without "c" yields the same 5 as Clear, so a stored "{}" loads as the
        // default state.
        const int64_t v = d.value("c", int64_t{5});
        // The throw leaves count at 0. Restoring the earlier value is the job of the code that
        // calls this override.
        if (v < 0) throw std::runtime_error("negative");
        count = v;
    }
};

using SlotsTest = ProgressFixture;

}  // namespace

TEST_F(SlotsTest, LoadingStoresAnEmptyCopyAndIgnoresTreesOfTheWrongShape) {
    auto fresh = Slot::Create<CounterSlot>();
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotData_counter"), "{}");
    EXPECT_EQ(fresh->count, 5);

    // Valid JSON of the wrong kind, a list for a dictionary slot or a dictionary for a list slot,
    // gives the default state without a log line. Only text that does not parse is logged, further
    // down.
    prefs().SetString("SlotData_counter", "[]");
    EXPECT_EQ(Slot::Create<CounterSlot>()->count, 5);
    prefs().SetString("SlotData_UtIdSl", "{}");
    EXPECT_EQ(Slot::Create<KeptListSlot>(ProgressSlotId::UtilityIds)->Data(), Json::array());
    EXPECT_TRUE(tw.logs().empty());

    prefs().SetString("SlotData_counter", "{not json");
    EXPECT_EQ(Slot::Create<CounterSlot>()->count, 5);
    EXPECT_TRUE(tw.HasLine("data == null"));

    prefs().SetString("SlotData_counter", R"({"c":9})");
    EXPECT_EQ(Slot::Create<CounterSlot>()->count, 9);
}

TEST_F(SlotsTest, AnUnreadableTreeLeavesTheEarlierState) {
    auto slot = Slot::Create<CounterSlot>();
    slot->Apply(Json{{"c", 12}});
    // Applying -1 first sets count to 0 and then throws, yet the slot ends at 12 again. The
    // exception does not reach the caller; it becomes a log line with the slot name and the
    // message.
    slot->Apply(Json{{"c", -1}});
    EXPECT_EQ(slot->count, 12);
    EXPECT_TRUE(tw.HasLineContaining("counter data not applied: negative"));
}

TEST_F(SlotsTest, SaveWritesTheOfflineCopyOnlyInOfflineMode) {
    auto slot = Slot::Create<CounterSlot>();
    slot->count = 3;
    slot->Save();
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotData_counter"), R"({"c":3})");
    // The ordinary copy has been written by now, so the missing offline key shows that online
    // saves leave it alone.
    EXPECT_FALSE(prefs().HasString("SlotOfflineData_counter"));
    Core::Defs::SetIsOfflineMode(true);
    slot->count = 4;
    slot->Save();
    // The mode is set through a static call and not on the slot, so it is switched back before the
    // checks.
    Core::Defs::SetIsOfflineMode(false);
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotOfflineData_counter"), R"({"c":4})");
    // The canonical text is the key "c" followed by the current count 4.
    EXPECT_EQ(slot->Hash(), SlotHasher::Hash("c4"));
}

TEST_F(SlotsTest, RegistryAppliesOnlyKnownSlotsAndBuildsHashTables) {
    // The corrupt text has to be stored before EnsureInitialized, because slots read their stored
    // copy when they are created.
    prefs().SetString("SlotData_currency", "corrupt");
    ProgressSlotRegistry::EnsureInitialized();
    ASSERT_EQ(ProgressSlotRegistry::Slots().size(), 18u);
    std::vector<int32_t> order;
    for (const auto& s : ProgressSlotRegistry::Slots()) order.push_back(static_cast<int32_t>(s->SlotId()));
    // The registry order is fixed but not numeric: 7 comes before 5, and 11 and 17 come before 12.
    // Code that walks Slots() must not assume ascending ids.
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3, 4, 7, 5, 6, 8, 9, 10, 14, 15, 11, 17, 12, 13, 16, 18}));
    EXPECT_EQ(ProgressSlotRegistry::TrophySlot().Name(), "trophyroad");

    // Only "3" takes effect. "99" matches no slot, "x" is not a number, and "1" carries a string
    // where a dictionary is needed, so the player info keeps its defaults. One bad entry does not
    // stop the others.
    ProgressSlotRegistry::ApplyServerSlots(
        Json{{"version_slot", "1.0.7"}, {"3", {{"10", 50}}}, {"99", {{"a", 1}}}, {"x", {{"a", 1}}}, {"1", "bad shape"}});
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotData_currency"), R"({"10":50})");
    EXPECT_EQ(ProgressSlotRegistry::PlayerInfoSlot().Data(), (Json{{"a", 0}, {"n", ""}}));

    // No set and an empty set mean different things: nullopt gives an empty object, while an empty
    // set still gives the version entry.
    EXPECT_EQ(ProgressSlotRegistry::SlotHashes(std::nullopt), Json::object());
    EXPECT_EQ(ProgressSlotRegistry::SlotHashes(std::set<std::string>{}), (Json{{"version_slot", "1.0.7"}}));
    const Json some = ProgressSlotRegistry::SlotHashes(std::set<std::string>{"3", "99"});
    // Id 99 is skipped silently. Slot 3 holds key 10 with value 50, hence the hashed text "1050".
    EXPECT_EQ(some, (Json{{"version_slot", "1.0.7"}, {"3", SlotHasher::Hash("1050")}}));
    // With nothing excluded, the result holds the 18 slots plus the version entry.
    EXPECT_EQ(ProgressSlotRegistry::SlotHashesExcept(std::nullopt).size(), 19u);

    auto ids = ProgressSlotRegistry::SlotIdTexts();
    ids.clear();
    EXPECT_EQ(ProgressSlotRegistry::SlotIdTexts().size(), 18u);

    // Id 40 belongs to no slot and gets no entry of its own.
    const Json defaults = ProgressSlotRegistry::DefaultSlotData({3, 40});
    EXPECT_EQ(defaults.size(), 2u);
    EXPECT_TRUE(defaults.contains("3"));
    EXPECT_EQ(ProgressSlotRegistry::AllSlotData().back(), "1.0.7");
}

TEST_F(SlotsTest, ClearingAllSlotsSavesThemAndRecordsTheSelfClear) {
    ProgressSlotRegistry::ApplyServerSlots(Json{{"3", {{"10", 50}}}});
    int cleared = 0;
    // The counter runs on through the test: 1 after ClearAllSlots, 2 after the account change.
    ProgressSlotRegistry::SlotsCleared().Add([&] { ++cleared; }).Detach();
    SelfClearedProgress::Add("p1");
    ProgressSlotRegistry::ClearAllSlots();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotData_currency"), "{}");
    EXPECT_EQ(prefs().GetStringOrEmpty("SlotData_tutorials"), R"({"t":[]})");
    // The self-cleared ids live outside the slots: clearing empties currency and tutorials but
    // keeps "p1", which is also stored as a JSON list.
    EXPECT_TRUE(SelfClearedProgress::Contains("p1"));
    EXPECT_EQ(prefs().GetStringOrEmpty("SelfClearedProgress.IdsKey"), R"(["p1"])");

    // another account clears the progress too
    ProgressSlotRegistry::ApplyServerSlots(Json{{"3", {{"10", 50}}}});
    MyPlayerInfo::SetPlayerId("p2");
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(ProgressSlotRegistry::CurrencySlot().Data(), Json::object());
}

TEST_F(SlotsTest, LocalPlayerIdentity) {
    Testing::TestWorld fresh;  // a second world is current until the end of the test
    // The new world has its own storage, which must be initialised before the player id or prefs
    // are used.
    ASSERT_TRUE(Storager::TryInitialize(Storing::StorageKeyDerivation::FromInstallTime(8)));
    int changes = 0;
    MyPlayerInfo::AccountChanged().Add([&] { ++changes; }).Detach();
    EXPECT_EQ(MyPlayerInfo::PlayerId(), "");
    EXPECT_TRUE(PrefsStorage::Instance().HasString("AccountCreated"));
    MyPlayerInfo::SetPlayerId("a");
    // Going from no id to the first one does not count as an account change. Setting "a" again
    // does not either, so only the step from "a" to "b" is announced.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(MyPlayerInfo::LaunchPlayerId(), "a");
    MyPlayerInfo::SetPlayerId("a");
    MyPlayerInfo::SetPlayerId("b");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(MyPlayerInfo::PlayerId(), "b");
    // The launch id is fixed by the first id set and does not follow later changes.
    EXPECT_EQ(MyPlayerInfo::LaunchPlayerId(), "a");
    EXPECT_EQ(PrefsStorage::Instance().GetStringOrEmpty("AccountCreated"), "b");
}

TEST_F(SlotsTest, SyncSwitchAnnouncesChangesOnly) {
    int on = 0, off = 0;
    ProgressSyncSwitch::SwitchedOn().Add([&] { ++on; }).Detach();
    ProgressSyncSwitch::SwitchedOff().Add([&] { ++off; }).Detach();
    const Json zero{{"enabled", 0}};
    // The first reply turns the unknown state into off and is announced; the identical second one
    // is not, so off stays at 1.
    ProgressSyncSwitch::OnStatusReply(&zero);
    ProgressSyncSwitch::OnStatusReply(&zero);
    EXPECT_FALSE(ProgressSyncSwitch::ReplaceRequested());
    // The status may arrive as text. "2" switches sync on and also requests a replace.
    const Json two{{"enabled", "2"}};
    ProgressSyncSwitch::OnStatusReply(&two);
    EXPECT_EQ(off, 1);
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(ProgressSyncSwitch::ReplaceRequested());

    // A reply with an error code is ignored even though it carries a valid "enabled", so sync
    // stays on. The unreadable "x" below likewise leaves status 2 in place.
    const Json rejected{{"err_code", 5}, {"enabled", 0}};
    ProgressSyncSwitch::OnStatusReply(&rejected);
    EXPECT_EQ(ProgressSyncSwitch::SyncOff(), false);
    const Json bad{{"enabled", "x"}};
    ProgressSyncSwitch::OnStatusReply(&bad);
    EXPECT_EQ(ProgressSyncSwitch::Status(), 2);

    // after a new sign-in the same state is announced again
    AuthorizationState::Current().EnterAuthorized();
    AuthorizationState::Current().Leave();
    // Leaving the authorized state resets the switch to unknown, not to off. That is why the next
    // reply counts as a change.
    EXPECT_FALSE(ProgressSyncSwitch::SyncOff().has_value());
    ProgressSyncSwitch::OnStatusReply(&two);
    EXPECT_EQ(on, 2);

    ProgressSyncSwitch::ForceOff();
    ProgressSyncSwitch::ForceOff();
    EXPECT_EQ(off, 2);
    EXPECT_EQ(ProgressSyncSwitch::Status(), 0);

    SelfClearedProgress::Add("p1");
    // A boolean is accepted as well. Switching on from the forced off state also drops the
    // self-cleared ids.
    const Json one{{"enabled", true}};
    ProgressSyncSwitch::OnStatusReply(&one);
    EXPECT_FALSE(SelfClearedProgress::Contains("p1"));
}

TEST_F(SlotsTest, ConverterAndSaturation) {
    // Missing data gives a placeholder nick, whereas data whose "1" entry has the wrong shape
    // gives no nick.
    EXPECT_EQ(ProgressConverter::ToDisplay(nullptr).nick, "nickname");
    const Json data{{"1", {{"n", "Tom"}}}};
    EXPECT_EQ(ProgressConverter::ToDisplay(&data).nick, "Tom");
    const Json none{{"1", "x"}};
    EXPECT_FALSE(ProgressConverter::ToDisplay(&none).nick.has_value());
    ProgressConverter::ToSocialReadable(&data);
    EXPECT_TRUE(tw.HasLine("ProgressConverter ToSocialReadable NotImplementedException"));

    // The true sum is 2147483700, which is 53 above the int32_t maximum, so the result stops at
    // the limit instead of wrapping.
    EXPECT_EQ(SaturatingMath::Add<int32_t>(2147483600, 100), 2147483647);
    // The minimum is written as a subtraction because the literal 2147483648 does not fit a 32-bit
    // int.
    EXPECT_EQ(SaturatingMath::Add<int32_t>(-2147483600, -100), -2147483647 - 1);
    EXPECT_EQ(SaturatingMath::Add<int64_t>(1, 2), 3);
}
