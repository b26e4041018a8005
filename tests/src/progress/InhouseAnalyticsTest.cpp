/*
 * Tests the analytics records: how they are numbered and filled, which one leaves a full queue,
 * when the queue is stored, and how Send turns events into progress commands. Lasting state sits
 * in the preference store, with an older queue key in the plain player preferences. A restart is
 * played by building a second InhouseAnalytics on the same stores, so whatever it knows must have
 * been stored by the first.
 */
#include <gtest/gtest.h>

#include "ProgressFixture.h"
#include "platform/engine/Json.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressOperations.h"

using Engine::Json;
using Quillory::Analytics::InhouseAnalytics;

namespace {

class InhouseAnalyticsTest : public ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // With no hook to add common parameters, an event carries just what the test passes, which
        // the exact comparisons depend on.
        Quillory::ProgressOperations::GetHooks().addCommonParameters = nullptr;
    }
    InhouseAnalytics& A() { return InhouseAnalytics::Instance(); }
    // The priority and the time are optional because the eviction rules treat a record without
    // them differently. The tag plays no part in the rules and only names the record in the
    // results.
    static InhouseAnalytics::Record Rec(std::optional<int32_t> pr, std::optional<int64_t> t, int32_t tag) {
        auto r = std::make_shared<Json>(Json{{"tag", tag}});
        if (pr) (*r)["pr"] = *pr;
        if (t) (*r)["t"] = *t;
        return r;
    }
    std::vector<int32_t> Tags() {
        std::vector<int32_t> tags;
        for (const auto& r : A().Queue()) tags.push_back((*r)["tag"].get<int32_t>());
        return tags;
    }
    std::vector<Json> AnalyticsCommands() {
        std::vector<Json> out;
        for (const auto& entry : Quillory::ProgressSyncManager::Instance().PendingCommands()) {
            // 777 is the number of the analytics command. Only messages standing alone are looked
            // at, not those inside a snapshot.
            if ((*entry.message)["id"] == 777) out.push_back((*entry.message)["p"]);
        }
        return out;
    }
};

TEST_F(InhouseAnalyticsTest, IdsStartAtOneAndTheDeviceIdIsDrawnOnceAcrossRestarts) {
    auto first = A().CreateMessage(18, {}, 4);
    EXPECT_EQ(*first, (Json{{"cmid", 1}, {"eid", 18}, {"pr", 4}, {"uid", "p1"}, {"dev", 0}, {"pl", 1}}));
    // The number rises with each message created, even though neither of these was put into the
    // queue.
    EXPECT_EQ((*A().CreateMessage(18, {}, 4))["cmid"], 2);
    const int32_t device = A().DeviceId();
    EXPECT_GE(device, 1);
    // The id is stored as soon as it is drawn, so that the second instance below finds the same
    // one.
    EXPECT_EQ(prefs().GetInt32OrDefault(InhouseAnalytics::kDeviceIdKey, 0), device);
    EXPECT_EQ(prefs().GetInt32OrDefault("DevFlag", -1), 0);  // written when missing

    InhouseAnalytics restarted;  // the next run on the same store
    EXPECT_EQ(restarted.DeviceId(), device);
    // The third number in a row shows that the counter is stored too and does not start again at
    // one.
    EXPECT_EQ((*restarted.CreateMessage(5, {}, 1))["cmid"], 3);

    // Without a player id the record has neither "uid" nor "pl"; "gfts" above 1 marks it 2.
    Quillory::MyPlayerInfo::SetPlayerId(std::string());
    prefs().SetInt32("gfts", 2);
    EXPECT_EQ(*restarted.CreateMessage(5, {}, 1), (Json{{"cmid", 4}, {"eid", 5}, {"pr", 1}, {"dev", 2}}));
}

// The queue at its limit of ten: which record makes room for a new one, or whether it is dropped.
TEST_F(InhouseAnalyticsTest, AFullQueueEvictsTheOldestOfTheSameOrALessImportantPriority) {
    struct Case {
        const char* name;
        // A function rather than a list, so each case starts with new records.
        std::function<std::vector<InhouseAnalytics::Record>()> queued;  // tags 0..9
        std::optional<int32_t> newPriority;
        std::vector<int32_t> expected;  // 99 is the new record
    };
    const auto same = [](int32_t pr, std::vector<int64_t> ts) {
        std::vector<InhouseAnalytics::Record> out;
        for (size_t i = 0; i < ts.size(); ++i) out.push_back(Rec(pr, ts[i], static_cast<int32_t>(i)));
        return out;
    };
    // The smallest time, 101, stands at position 2 and not at the front, so picking by time and
    // picking by place give different results. The new record's time, 50, is smaller than all of
    // these and must not count against it.
    const std::vector<int64_t> times{105, 103, 101, 108, 109, 110, 111, 112, 113, 114};
    const std::vector<Case> cases{
        {"same priority: the smallest t goes", [&] { return same(5, times); }, 5, {0, 1, 3, 4, 5, 6, 7, 8, 9, 99}},
        {"less important newcomer is dropped", [&] { return same(5, times); }, 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"more important newcomer pushes out a level-5 record", [&] { return same(5, times); }, 0,
         {0, 1, 3, 4, 5, 6, 7, 8, 9, 99}},
        {"no level from 5 to 2 has a candidate", [&] { return same(0, times); }, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"equal t: the earlier record goes", [&] { return same(3, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}); }, 3,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 99}},
        {"a record without t is never chosen",
         [&] {
             auto q = same(4, times);
             // Takes the time away from the record that would have been chosen. The next smallest
             // is 103 at position 1, so that one goes.
             q[2] = Rec(4, std::nullopt, 2);
             return q;
         },
         4, {0, 2, 3, 4, 5, 6, 7, 8, 9, 99}},
        {"a record without an integer pr is a candidate at every level",
         [&] {
             auto q = same(0, times);
             // The others have priority 0 and are protected from a newcomer of priority 1. Only
             // this record can go, although its time is the latest.
             q[6] = Rec(std::nullopt, 500, 6);
             return q;
         },
         1, {0, 1, 2, 3, 4, 5, 7, 8, 9, 99}},
        {"the most important level scanned first is the least important present",
         [&] {
             auto q = same(2, times);
             // Levels are tried from 5 down to the newcomer's own. This record is found at level 4
             // before level 2 is reached, so it goes in spite of its late time.
             q[8] = Rec(4, 900, 8);
             return q;
         },
         2, {0, 1, 2, 3, 4, 5, 6, 7, 9, 99}},
    };
    for (const auto& c : cases) {
        A().Queue().clear();
        for (auto& r : c.queued()) A().Queue().Enqueue(r);
        A().AddMessage(Rec(c.newPriority, 50, 99));
        EXPECT_EQ(Tags(), c.expected) << c.name;
    }
    // Below the limit a record is appended whatever its priority.
    A().Queue().clear();
    A().AddMessage(Rec(9, std::nullopt, 1));
    EXPECT_EQ(Tags(), (std::vector<int32_t>{1}));
}

TEST_F(InhouseAnalyticsTest, ImportantRecordsAreStoredAtOnceAndTheQueueReloads) {
    A().AddMessage(Rec(4, 1, 1));
    EXPECT_EQ(prefs().GetStringOrEmpty(InhouseAnalytics::kQueueKey), "");  // less important: not yet
    // Priority 3 is important enough to store at once, and the whole queue is stored, so the
    // waiting record of priority 4 is saved with it.
    A().AddMessage(Rec(3, 2, 2));
    InhouseAnalytics restarted;
    EXPECT_EQ(restarted.QueueCount(), 2);
    EXPECT_EQ((*restarted.Queue().Peek())["tag"], 1);
}

TEST_F(InhouseAnalyticsTest, StoredQueueTextLoadsOrCountsAsNoData) {
    // Text that is broken or is not an array counts as empty. In a mixed array just the objects
    // are kept, so the number and the string are skipped and 2 remain.
    const struct {
        const char* text;
        int32_t count;
    } cases[] = {{"", 0}, {"[]", 0}, {"{\"a\":1}", 0}, {"[{\"eid\":1}, 5, \"x\", {\"eid\":2}]", 2}, {"[{\"eid\":", 0}};
    for (const auto& c : cases) {
        prefs().SetString(InhouseAnalytics::kQueueKey, c.text);
        InhouseAnalytics loaded;
        EXPECT_EQ(loaded.QueueCount(), c.count) << c.text;
    }
}

TEST_F(InhouseAnalyticsTest, TheOldQueueKeyOfThePlainPreferencesMovesOverOnce) {
    auto& plain = Engine::PlayerPrefs::Current();
    // The old key is read only while the secure store has no queue of its own, so that entry has
    // to go first.
    prefs().RemoveString(InhouseAnalytics::kQueueKey);
    plain.SetString(InhouseAnalytics::kQueueKey, "[{\"eid\":7}]");
    InhouseAnalytics first;
    EXPECT_EQ(first.QueueCount(), 1);
    first.Queue().clear();
    // Storing an empty queue still writes the key, and that is what keeps the old record from
    // coming back in the second instance.
    first.DumpQueue();
    InhouseAnalytics second;  // the secure store holds the key now: the old value is not read again
    EXPECT_EQ(second.QueueCount(), 0);
}

TEST_F(InhouseAnalyticsTest, SendForwardsUnlessDisabledOrIgnoredAndDropsNulls) {
    // The null parameter is left out of the command. Of the three sends this alone gets through:
    // the next is ignored by its id, and the last comes after the switch is off.
    A().Send(5, {{"ip1", 3}, {"sp1", nullptr}});
    A().IgnoredEventIds = {6};
    A().Send(6, {{"ip1", 1}});
    A().SetEnabled(false);
    A().Send(5, {{"ip1", 4}});
    const auto sent = AnalyticsCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (Json{{"eid", 5}, {"params", {{"ip1", 3}}}}));
    // The switch is stored as well, in the plain preferences.
    EXPECT_EQ(Engine::PlayerPrefs::Current().GetInt(InhouseAnalytics::kEnabledKey, 1), 0);
}

}  // namespace
