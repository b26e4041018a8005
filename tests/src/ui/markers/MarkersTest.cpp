/*
 * Exercises the marker counters across their memory, local and progress storages. Tests go through
 * MarkersController, or seed the progress slot directly, and then look at four places: the counts,
 * the keys passed to the Changed event, the JSON kept in the preferences and the commands waiting
 * to be sent. The fixture prepares storage, player and sync hooks first, since the controller
 * relies on them. The last two tests go below the controller, to the local storage and the slot
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/singletons/CoroutineRunner.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/MarkersSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/TestWorld.h"
#include "ui/markers/LocalStorage.h"
#include "ui/markers/MarkersController.h"

using namespace Quillory;
using namespace Quillory::Markers;
using Method = ZAZozidur::TagCompareMethod;
using Engine::Json;

namespace {

class MarkersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Storage is set up before anything else here; a failure ends SetUp and keeps the test
        // body from running.
        ASSERT_TRUE(Storager::TryInitialize(Storing::StorageKeyDerivation::FromInstallTime(7)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        MyPlayerInfo::SetPlayerId("p1");
        auto& hooks = ProgressSyncManager::GetHooks();
        hooks.isFullySynchronized = [] { return true; };
        hooks.deviceUniqueId = [] { return std::string("device-abc"); };
        hooks.restartSession = [](bool, bool) {};
        ProgressSyncManager::ServeSlotCommands();
        // Slots are reached through static calls, so they are cleared to give each test an empty
        // start.
        ProgressSlotRegistry::ClearAllSlots();
    }
    MarkersController& C() { return MarkersController::Instance(); }
    MarkersSlot& Slot() { return *ProgressSlotRegistry::GetAs<MarkersSlot>(ProgressSlotId::Markers); }
    // Returns the live queue, not a copy. A test that needs the size from before a change has to
    // save it first.
    const std::vector<ProgressSyncManager::PendingEntry>& Sent() {
        return ProgressSyncManager::Instance().PendingCommands();
    }
    // Records keys only from the moment it is called, so markers added earlier do not appear in
    // changed.
    void Record() {
        C().Changed.Add([this](const MarkerChangedArgs& a) { changed.push_back(a.Key); }).Detach();
    }

    Testing::TestWorld tw;
    std::vector<std::string> changed;
};

}  // namespace

TEST_F(MarkersTest, CountsByExactAndLoosePatterns) {
    // Seeding through the slot and adding to memory puts markers in two storages, so the counts
    // with All have to add across them.
    Slot().SetCount("cat.new.2002", 1);
    Slot().SetCount("cat.new.3002", 2);
    C().AddMarker("solo", 4, MarkerStorageKind::Memory);
    // A loose pattern has to cover whole dot-separated segments. "cat.new" and "new" each match
    // both keys, 1 + 2 = 3, while "cat.ne" stops inside a segment and gives 0. An exact pattern
    // needs the full key.
    const struct {
        const char* pattern;
        Method method;
        int32_t count;
    } cases[] = {
        {"cat.new", Method::LooseAny, 3},  // prefix
        {"new", Method::LooseAny, 3},      // segment
        {"cat.ne", Method::LooseAny, 0},   // neither
        {"cat.new", Method::ExactAll, 0},
        {"cat.new.2002", Method::ExactAll, 1},
        {"cat.new.3002", Method::ExactAny, 2},
        {"cat.new.3002", Method::LooseAll, 2},
        {"cat.new", Method::None, 0},
        {"solo", Method::ExactAll, 4},  // a key without a dot is found by its text only
        {"solo", Method::LooseAny, 4},
        {"sol", Method::LooseAny, 0},
        {"solo", Method::None, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(C().CountMarkers(c.pattern, c.method, MarkerStorageKind::All), c.count) << c.pattern;
    }
    EXPECT_TRUE(C().HasMarkers("new", Method::LooseAny, MarkerStorageKind::Progress));
    // The matching keys live in the progress slot alone, so asking only the local storage finds
    // none.
    EXPECT_FALSE(C().HasMarkers("new", Method::LooseAny, MarkerStorageKind::Local));
    EXPECT_EQ(C().CountMarkers("new", Method::LooseAny, MarkerStorageKind::None), 0);
    std::vector<std::string> keys;
    C().GetMarkerKeys("cat", keys, Method::LooseAny, MarkerStorageKind::All);
    EXPECT_EQ(keys, (std::vector<std::string>{"cat.new.2002", "cat.new.3002"}));
}

TEST_F(MarkersTest, AddingRaisesAndIgnoresWhatCannotBeStored) {
    Record();
    // The first two calls store 1 + 1 = 2 and raise twice. The others are dropped without an
    // event: a zero count, an empty key, and then All and None, neither of which names a single
    // storage to write to.
    C().AddMarker("a.b", 1, MarkerStorageKind::Local);
    C().AddMarker("a.b", 1, MarkerStorageKind::Local);
    C().AddMarker("a.c", 0, MarkerStorageKind::Local);
    C().AddMarker("", 1, MarkerStorageKind::Local);
    C().AddMarker("a.d", 1, MarkerStorageKind::All);
    C().AddMarker("a.e", 1, MarkerStorageKind::None);
    EXPECT_EQ(changed, (std::vector<std::string>{"a.b", "a.b"}));
    EXPECT_EQ(C().CountMarkers("a", Method::LooseAny, MarkerStorageKind::All), 2);
    // The new total is already in the preferences after the calls, with no separate save step.
    EXPECT_EQ(Json::parse(PrefsStorage::Instance().GetStringOrEmpty(LocalStorage::kKey)),
              (Json{{"Markers", {{"a.b", 2}}}}));
    EXPECT_TRUE(Sent().empty());
}

// A progress marker's change is sent inside the marker operation, as the new total.
TEST_F(MarkersTest, ProgressMarkersSendTheirCommandInsideTheirOwnBatch) {
    // Writing to the slot directly queues nothing, so the single entry below comes from AddMarker.
    // It carries 1 + 2 = 3, the total, not the 2 that was added.
    Slot().SetCount("x.y", 1);
    C().AddMarker("x.y", 2, MarkerStorageKind::Progress);
    ASSERT_EQ(Sent().size(), 1u);
    const Json& snap = *Sent()[0].message;
    ASSERT_EQ(snap["id"], 63);
    ASSERT_EQ(snap["p"]["c"].size(), 1u);
    EXPECT_EQ(snap["p"]["c"][0]["id"], 27);
    EXPECT_EQ(snap["p"]["c"][0]["u"], Json::array({50}));
    EXPECT_EQ(snap["p"]["c"][0]["p"], (Json{{"u", {{"x.y", 3}}}}));
    EXPECT_EQ(Slot().CountOf("x.y"), 3);

    // inside a caller's batch every marker change travels with that batch
    ProgressSyncManager::Instance().BeginChanges(ProgressOperation::OpenChest);
    C().AddMarker("x.z", 1, MarkerStorageKind::Progress);
    // A count of 0 removes matches outright, whatever they hold. It hits x.y and x.z, so with the
    // add before it the batch holds three commands and goes out as one entry at EndChanges.
    C().RemoveMarkers("x", 0, Method::LooseAny, MarkerStorageKind::Progress);
    ProgressSyncManager::Instance().EndChanges();
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ((*Sent()[1].message)["p"]["c"].size(), 3u);
    EXPECT_EQ(Slot().GetCount(), 0);
}

TEST_F(MarkersTest, RemovalLowersOrRemovesMatchingMarkers) {
    Record();
    C().AddMarker("a.b", 3, MarkerStorageKind::Memory);
    C().AddMarker("a.b.c", 1, MarkerStorageKind::Memory);
    // Drops the keys raised by the two adds, so the later check sees the removals alone.
    changed.clear();
    C().RemoveMarkers("a.b", 1, Method::ExactAny, MarkerStorageKind::Memory);
    EXPECT_EQ(C().CountMarkers("a.b", Method::ExactAny, MarkerStorageKind::Memory), 2);
    // Taking 5 from the remaining 2 deletes the marker instead of leaving a negative count. The
    // exact method leaves a.b.c alone.
    C().RemoveMarkers("a.b", 5, Method::ExactAny, MarkerStorageKind::Memory);
    EXPECT_FALSE(C().HasMarkers("a.b", Method::ExactAny, MarkerStorageKind::Memory));
    EXPECT_TRUE(C().HasMarkers("a.b.c", Method::ExactAny, MarkerStorageKind::Memory));
    EXPECT_EQ(changed, (std::vector<std::string>{"a.b", "a.b"}));

    C().AddMarker("a.b", 1, MarkerStorageKind::Memory);
    // A count of -1 clears both a.b and a.b.c, as the loose pattern covers the key itself and
    // those below it.
    C().RemoveMarkers("a.b", -1, Method::LooseAny, MarkerStorageKind::All);
    EXPECT_EQ(C().CountMarkers("a", Method::LooseAny, MarkerStorageKind::All), 0);
}

TEST_F(MarkersTest, RemovingFromAllStoragesGoesInStorageOrder) {
    C().AddMarker("a.x", 1, MarkerStorageKind::Local);
    C().AddMarker("a.y", 1, MarkerStorageKind::Progress);
    // Adding a.y has already queued a command, so the removal is measured from here.
    const size_t sent = Sent().size();
    Record();
    C().RemoveMarkers("a", 0, Method::LooseAny, MarkerStorageKind::All);
    // The local key comes first and the progress key second; the event order follows the storages.
    EXPECT_EQ(changed, (std::vector<std::string>{"a.x", "a.y"}));
    ASSERT_EQ(Sent().size(), sent + 1);
    // A removal is sent as a list of keys under "r", where a new total goes under "u".
    EXPECT_EQ((*Sent().back().message)["p"]["c"][0]["p"], (Json{{"r", {"a.y"}}}));
    EXPECT_EQ(Json::parse(PrefsStorage::Instance().GetStringOrEmpty(LocalStorage::kKey)),
              (Json{{"Markers", Json::object()}}));
}

TEST_F(MarkersTest, LocalRecordIsCreatedWhenMissingAndReplacedWhenUnreadable) {
    // Text that does not parse and a count that is not a number both end as an empty record. In
    // every row the preferences must hold valid JSON afterwards, including when nothing was
    // stored.
    const struct {
        const char* stored;  // nullptr: nothing stored
        size_t keys;
    } cases[] = {{nullptr, 0},
                 {R"({"Markers":{}})", 0},
                 {R"({"Markers":{"k":2}})", 1},
                 {"{not json", 0},
                 {R"({"Markers":{"k":"x"}})", 0}};
    for (const auto& c : cases) {
        auto& prefs = PrefsStorage::Instance();
        if (c.stored) {
            prefs.SetString(LocalStorage::kKey, c.stored);
        } else {
            prefs.RemoveString(LocalStorage::kKey);
        }
        // A new storage per row, created after the preferences are set, so it starts from that
        // row's text.
        LocalStorage storage;
        EXPECT_EQ(static_cast<size_t>(storage.GetStacksCount()), c.keys) << (c.stored ? c.stored : "none");
        EXPECT_TRUE(Json::accept(prefs.GetStringOrEmpty(LocalStorage::kKey)))
            << (c.stored ? c.stored : "none");
    }
}

TEST_F(MarkersTest, MarkersSlotKeepsDataUnchangedOnForeignTrees) {
    Slot().Apply(Json{{"a", 1}});
    // An array, and an object whose value is not a number, are refused whole: the data from the
    // first Apply stays, with no partial merge.
    Slot().Apply(Json::array({1}));
    Slot().Apply(Json{{"b", "x"}});
    EXPECT_EQ(Slot().Data(), (Json{{"a", 1}}));
    // An empty key is not stored and removing an absent key changes nothing, so the count stays at
    // 1.
    Slot().SetCount("", 3);
    Slot().RemoveKey("missing");
    EXPECT_EQ(Slot().GetCount(), 1);
}
