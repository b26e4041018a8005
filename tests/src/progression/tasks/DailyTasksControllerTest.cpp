/*
 * Checks how the daily tasks are drawn, stored, restored, renewed on a new day and refreshed one
 * at a time. Some tests deliver a document to the task manager and step the world; others build
 * controllers directly, one after another, to imitate restarts over the same stored record. A draw
 * follows a quota for each complexity and avoids used keys and id groups already on show. When
 * that leaves nothing to pick, the used list is reset and the draw is tried again. Command id 33
 * in the sent list marks such a reset and id 32 a refresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TaskManagerFixture.h"
#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksConfig.h"

using namespace Quillory;
using Engine::Json;

namespace {

class DailyTasksControllerTest : public TaskManagerFixture {
protected:
    // `groups` complete id groups (an easy, a normal and a hard task each), ids group*10+complexity.
    static Json Doc(int32_t groups, int32_t perDay = 3, int32_t cost = 10) {
        // With three groups the ids are 11, 12, 13, 21, 22, 23, 31, 32 and 33: the tens give the
        // group and the units the complexity.
        Json pool = Json::array();
        for (int32_t g = 1; g <= groups; ++g) {
            for (int32_t c = 1; c <= 3; ++c) pool.push_back(Record(g * 10 + c, c, g));
        }
        return {{"qd", {{"qd", perDay}, {"cq", cost}, {"qs", pool}}}};
    }
    // For the tests that make their own controller. The document must have its daily section,
    // because the result is dereferenced unchecked.
    static DailyQuestsConfig Config(const Json& doc) { return *GameTasksConfig::FromJson(doc).DailyQuestsConfig; }
    std::vector<std::shared_ptr<GameTask>> Today() { return Manager().DailyTasks(); }
    std::vector<std::string> Keys() {
        std::vector<std::string> out;
        for (const auto& t : Today()) out.push_back(t->Key());
        return out;
    }
    int32_t Gems() { return InventoryManager::Instance().GetCount(*ItemParams::Create(2001)); }
    int Count(int32_t id) {
        const auto ids = SentIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(DailyTasksControllerTest, QuotasFillEasyFirst) {
    const struct {
        int32_t perDay, easy, normal, hard;
    } cases[] = {{3, 1, 1, 1}, {4, 2, 1, 1}, {5, 2, 2, 1}, {6, 2, 2, 2}, {1, 1, 0, 0}, {0, 0, 0, 0}, {-2, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DailyTasksController::QuotaFor(c.perDay, GameTaskComplexity::Easy), c.easy) << c.perDay;
        EXPECT_EQ(DailyTasksController::QuotaFor(c.perDay, GameTaskComplexity::Normal), c.normal) << c.perDay;
        EXPECT_EQ(DailyTasksController::QuotaFor(c.perDay, GameTaskComplexity::Hard), c.hard) << c.perDay;
        EXPECT_EQ(DailyTasksController::QuotaFor(c.perDay, GameTaskComplexity::None), 0);
    }
}

TEST_F(DailyTasksControllerTest, TheDayIsTheUtcDayOfTheYearOfTheServerClock) {
    const struct {
        int64_t seconds;
        int32_t day;
    } cases[] = {{kJan1, 1},
                 {kJan1 + kDay - 1, 1},
                 {kJan1 + 364 * kDay, 365},  // 2026-12-31
                 {kJan1 + 365 * kDay, 1},    // the turn of the year is a new day
                 {1861919999, 366}};         // 2028-12-31T23:59:59Z, a leap year's last second
    for (const auto& c : cases) EXPECT_EQ(DailyTasksController::DayOfYear(c.seconds), c.day) << c.seconds;
    SetServerTime(kJan1 + 5 * kDay + 7200);
    EXPECT_EQ(DailyTasksController::Today(), 6);
    // Two hours of day 6 are gone, so 86400 - 7200 = 79200 seconds remain.
    EXPECT_EQ(Manager().SecondsUntilNextDay(), kDay - 7200);
}

TEST_F(DailyTasksControllerTest, ThreeCompleteGroupsGiveOneTaskOfEachComplexityFromDifferentGroups) {
    // Three groups for three tasks leave no slack: each group must give exactly one, as in 11, 22,
    // 33 or 21, 32, 13. Repeating the draw from reset slots checks more than one such pick.
    for (int round = 0; round < 20; ++round) {
        ResetSlots();
        Deliver(Doc(3));
        const auto tasks = Today();
        ASSERT_EQ(tasks.size(), 3u);
        std::set<int32_t> groups;
        std::vector<GameTaskComplexity> order;
        for (const auto& t : tasks) {
            groups.insert(t->GroupId());
            order.push_back(t->Complexity());
            EXPECT_TRUE(t->IsActive());
            EXPECT_EQ(t->Points(), 0);
        }
        EXPECT_EQ(groups.size(), 3u);
        EXPECT_EQ(order, (std::vector<GameTaskComplexity>{GameTaskComplexity::Easy, GameTaskComplexity::Normal,
                                                          GameTaskComplexity::Hard}));
        EXPECT_EQ(System().GetCurrentTasks(2).size(), 3u);
        EXPECT_EQ(System().Record()._lastDayGenerateDailyTasks, 11);
    }
}

TEST_F(DailyTasksControllerTest, TooFewGroupsFailTheDayAndHaltTheWatchUntilTheNextDocument) {
    // Two groups can supply at most two tasks from different groups. The day then gets no tasks at
    // all instead of a short set.
    Deliver(Doc(2));
    EXPECT_TRUE(Today().empty());
    EXPECT_TRUE(Manager().Daily().GenerationFailed());
    EXPECT_TRUE(tw.HasLineContaining("[GameTasks] Not generation daily task!!!"));
    // This is day 12, while the failure was on day 11. A new day alone doesn't start another draw.
    SetServerTime(kJan1 + 11 * kDay + 60);
    tw.Step(3 * 60);
    EXPECT_TRUE(Today().empty());
    Deliver(Doc(3));
    EXPECT_EQ(Today().size(), 3u);
    EXPECT_FALSE(Manager().Daily().GenerationFailed());
}

TEST_F(DailyTasksControllerTest, ARestartOnTheSameDayRestoresTheStoredKeysAndReplacesARemovedOne) {
    std::vector<std::string> stored;
    {
        // The inner scope destroys the first controller before the second is made, so the keys and
        // points can reach the second one through the stored record alone.
        DailyTasksController first;
        first.SetConfig(Config(Doc(4)));
        first.Entries().front().Task->Action()->AddProgress(2);
        stored = System().GetCurrentTasks(2);
        ASSERT_EQ(stored.size(), 3u);
    }
    DailyTasksController again;
    again.SetConfig(Config(Doc(4)));
    std::vector<std::string> restored;
    int32_t points = 0;
    for (const auto& e : again.Entries()) {
        restored.push_back(e.Task->Key());
        points += e.Task->Points();
    }
    EXPECT_EQ(restored, stored);
    EXPECT_EQ(points, 2) << "restored tasks keep their points";

    // The next document drops the first stored task: the other two stay, one more is drawn.
    Json doc = Doc(4);
    auto& pool = doc["qd"]["qs"];
    // Dropping the first stored key leaves two to restore. They keep their stored order and move
    // up to places 0 and 1, and the newly drawn task is added behind them.
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [&](const Json& r) { return GameTaskKeys::TaskKey(r["i"], GameTaskType::Daily) == stored[0]; }),
               pool.end());
    DailyTasksController third;
    third.SetConfig(Config(doc));
    const auto now = System().GetCurrentTasks(2);
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(std::count(now.begin(), now.end(), stored[0]), 0);
    EXPECT_EQ(now[0], stored[1]);
    EXPECT_EQ(now[1], stored[2]);
    EXPECT_EQ(std::set<std::string>(now.begin(), now.end()).size(), 3u);
}

TEST_F(DailyTasksControllerTest, ANewDayBringsANewSetOnceTheScreenCloses) {
    Deliver(Doc(6));
    const auto yesterday = Today();
    ASSERT_EQ(yesterday.size(), 3u);
    int changes = 0;
    // Added after the first delivery, so the counter leaves out the first set and sees just the
    // change of day.
    GameTasksManager::S().DailyTasksChanged.Add([&] { ++changes; }).Detach();
    uiOpen = true;
    SetServerTime(kJan1 + 11 * kDay + 5);
    tw.Step(2 * 60);
    EXPECT_EQ(Today(), yesterday);
    EXPECT_EQ(changes, 0);
    uiOpen = false;
    // Two steps are enough here: the new set was held back by the open screen and doesn't wait for
    // another full second.
    tw.Step(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(System().Record()._lastDayGenerateDailyTasks, 12);
    const auto today = Today();
    ASSERT_EQ(today.size(), 3u);
    // Three groups none of whose tasks was offered are left: yesterday's used keys stay out.
    for (const auto& t : today) {
        for (const auto& y : yesterday) EXPECT_NE(t->Key(), y->Key());
    }
    EXPECT_EQ(Count(33), 0) << "the used list was not reset";
    // Three keys from yesterday and three from today. A reset in between would have dropped
    // yesterday's.
    EXPECT_EQ(System().GetUsedTasks(2).size(), 6u);
    tw.Step(2 * 60);
    EXPECT_EQ(changes, 1);
}

// The stored hard task's setting is gone, the rest of the pool is used: the retry ignores the used
// list, and the drawn task is still none of the two restored ones.
TEST_F(DailyTasksControllerTest, ARetryWithoutTheUsedListNeverDrawsARestoredTask) {
    for (int round = 0; round < 12; ++round) {
        ResetSlots();
        std::vector<std::string> stored;
        {
            DailyTasksController first;
            first.SetConfig(Config(Doc(3)));
            stored = System().GetCurrentTasks(2);
        }
        ASSERT_EQ(stored.size(), 3u);
        // If the stored keys are 11, 22 and 33, removing 33 leaves 13 and 23 as the hard tasks,
        // and both of their groups already have a restored task.
        Json doc = Doc(3);
        auto& pool = doc["qd"]["qs"];
        pool.erase(std::remove_if(pool.begin(), pool.end(),
                                  [&](const Json& r) { return GameTaskKeys::TaskKey(r["i"], GameTaskType::Daily) == stored[2]; }),
                   pool.end());
        // Sent commands may add up over the rounds, so the check compares with the count taken
        // just before.
        const int before = Count(33);
        DailyTasksController again;
        again.SetConfig(Config(doc));
        EXPECT_EQ(Count(33), before + 1) << "the used list was reset";
        std::vector<std::string> shown;
        for (const auto& e : again.Entries()) shown.push_back(e.Task->Key());
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), stored[0]), 1);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), stored[1]), 1);
        // A restored task drawn a second time would make this set smaller than three.
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u);
        EXPECT_EQ(System().GetCurrentTasks(2).size(), 3u);
    }
}

TEST_F(DailyTasksControllerTest, TheFirstRefreshOfTheDayIsFreeTheNextCostsGems) {
    Deliver(Doc(4));
    auto& m = Manager();
    EXPECT_EQ(m.DailyRefreshPrice(), nullptr);
    const auto before = Keys();
    // Holding the pointer keeps the replaced task alive, so the test can see below that it was
    // deactivated.
    const auto old = Today()[1];
    ASSERT_TRUE(m.RefreshTask(GameTaskType::Daily, *old));
    EXPECT_FALSE(m.RefreshTask(GameTaskType::Story, *Today()[0]));
    const auto after = Keys();
    // The replacement takes the same place and the same complexity, and the two neighbours stay as
    // they were.
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(Today()[1]->Complexity(), GameTaskComplexity::Normal);
    EXPECT_FALSE(old->IsActive());
    EXPECT_EQ(Count(32), 1);
    const auto ids = EventIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 28), 1);

    const auto price = m.DailyRefreshPrice();
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->Id(), 2001);
    EXPECT_EQ(price->Count(), 10);
    EXPECT_FALSE(m.RefreshTask(GameTaskType::Daily, *Today()[0])) << "no gems";
    // A refused payment must leave the tasks untouched. With 15 gems the same call then succeeds
    // and leaves 15 - 10 = 5.
    EXPECT_EQ(Keys(), after);
    InventoryManager::Instance().Obtain(ItemParams::Create(2001, 15), nullptr, ItemObtainSource::Dev);
    ASSERT_TRUE(m.RefreshTask(GameTaskType::Daily, *Today()[0]));
    EXPECT_EQ(Gems(), 5);
    EXPECT_EQ(Count(32), 2);
    // The gems went in the refresh's own batch (operation RefreshDailyTask), as a currency spend.
    int spends = 0;
    for (const auto& c : Sent()) {
        // The order of these tests matters: indexing a const JSON object with a missing key is
        // undefined, so contains must come first.
        if (c["id"] != 66 || !c.contains("u") || !c["u"].is_array()) continue;
        if (std::find(c["u"].begin(), c["u"].end(), Json(24)) != c["u"].end()) ++spends;
    }
    EXPECT_EQ(spends, 1);
}

TEST_F(DailyTasksControllerTest, RefreshesCostNothingWithoutAPrice) {
    Deliver(Doc(4, 3, 0));
    auto& m = Manager();
    // Repeated because a single refresh would be free anyway. With a cost of 0 the price stays
    // null after the first one too.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.DailyRefreshPrice(), nullptr);
        EXPECT_TRUE(m.RefreshTask(GameTaskType::Daily, *Today()[0]));
    }
}

TEST_F(DailyTasksControllerTest, ARefreshWithEveryOtherTaskBlockedResetsTheUsedListToTheCurrentKeys) {
    Deliver(Doc(3, 3, 0));
    auto& m = Manager();
    const auto before = Keys();
    // With 11, 22 and 33 on show, the other easy tasks are 21 and 31, and both share a group with
    // a task that stays. The draw has to accept such a group, which leaves two groups among three
    // tasks. The replaced key itself must still not come back.
    ASSERT_TRUE(m.RefreshTask(GameTaskType::Daily, *Today()[0]));
    EXPECT_EQ(Count(33), 1);
    const auto fresh = Today()[0];
    EXPECT_EQ(fresh->Complexity(), GameTaskComplexity::Easy);
    EXPECT_NE(fresh->Key(), before[0]);
    // The drawn task shares its id group with a current one: every group is current.
    std::set<int32_t> groups;
    for (const auto& t : Today()) groups.insert(t->GroupId());
    EXPECT_EQ(groups.size(), 2u);
}

}  // namespace
