/*
 * Runs the tasks manager against quests documents handed in by the fixture and checks what it then
 * reports through its signals, its task list and the stored preferences. A delivery is parsed at
 * once, but tasks are drawn only when the gate is open; otherwise a later statistics change picks
 * up the waiting document on a following frame. Progress made through a task's action travels back
 * through the manager's signals, which feed the list of tasks moved in the running match. Tests
 * change the fixture's statistics, trophies and sync flag directly, then deliver a document or
 * raise a signal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TaskManagerFixture.h"
#include "modes/BaseGameModeController.h"
#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskCollection.h"

using namespace Quillory;
using Engine::Json;

namespace {

// Counts two of the manager's signals from before its first document, so a test can tell a
// delivery that drew daily tasks from one that only raised ConfigApplied.
class GameTasksManagerTest : public TaskManagerFixture {
protected:
    void SetUp() override {
        TaskManagerFixture::SetUp();
        // Listening starts before any test calls Manager() or Deliver(), so the first delivery is
        // counted too and totals can be compared with exact numbers.
        auto& s = GameTasksManager::S();
        s.ConfigApplied.Add([this] { ++applied; }).Detach();
        s.DailyTasksInitialized.Add([this] { ++dailyInitialized; }).Detach();
    }
    // Three complete id groups: one easy, one normal and one hard task a day.
    static Json Doc() {
        Json pool = Json::array();
        // Ids are group times ten plus complexity: group 2 holds 21, 22 and 23. Each group covers
        // the three complexities once.
        for (int32_t g = 1; g <= 3; ++g) {
            for (int32_t c = 1; c <= 3; ++c) pool.push_back(Record(g * 10 + c, c, g));
        }
        return {{"qd", {{"qd", 3}, {"cq", 10}, {"qs", pool}}}};
    }
    int applied = 0;
    int dailyInitialized = 0;
};

// One document serves all rows, and the gate is asked right after each change without stepping a
// frame, so it must read the current values. Rows 79 and 2 sit just under the limits of 80
// trophies and 3 battles; each closed row fails exactly one condition.
TEST_F(GameTasksManagerTest, TheGateNeedsSyncTheDocumentTheBattlesAndEightyTrophies) {
    struct Case {
        bool synced;
        int32_t battles;
        int32_t trophies;
        bool active;
    } cases[] = {{true, 3, 80, true}, {true, 3, 79, false}, {true, 2, 80, false}, {false, 3, 80, false}, {true, 4, 200, true}};
    auto& m = Manager();
    // The fixture has already set the sync flag, 3 battles and 80 trophies, so the absent document
    // alone keeps the gate closed here.
    EXPECT_FALSE(m.IsActive());  // no document parsed yet
    Deliver(Doc());
    for (const auto& c : cases) {
        AuthSceneController::S().isProgressSynchronized = c.synced;
        stats[Match::PlayerStatistics::RankedBattles] = c.battles;
        SetTrophies(c.trophies);
        EXPECT_EQ(m.IsActive(), c.active) << c.synced << " " << c.battles << " " << c.trophies;
    }
}

TEST_F(GameTasksManagerTest, AStatisticsChangeAppliesADocumentParsedEarlierOnceOnTheNextFrame) {
    // Lowered before the delivery, so the document is parsed while the gate is closed and has to
    // wait for a statistics change.
    stats[Match::PlayerStatistics::RankedBattles] = 2;
    auto& m = Manager();
    Deliver(Doc());
    EXPECT_EQ(applied, 1);  // raised also when nothing was applied
    EXPECT_EQ(dailyInitialized, 0);
    EXPECT_TRUE(m.DailyTasks().empty());
    Match::PlayerStatistics::Changed().Raise();  // still below the gate: nothing, and it keeps listening
    tw.Step();
    EXPECT_EQ(applied, 1);
    stats[Match::PlayerStatistics::RankedBattles] = 3;
    Match::PlayerStatistics::Changed().Raise();
    EXPECT_EQ(dailyInitialized, 0);  // waits a frame
    tw.Step(2);
    EXPECT_EQ(dailyInitialized, 1);
    EXPECT_EQ(m.DailyTasks().size(), 3u);
    // The document has been applied by now. A further change with the gate still open must not
    // draw the day's tasks again, so the count stays at 1.
    Match::PlayerStatistics::Changed().Raise();
    tw.Step(2);
    EXPECT_EQ(dailyInitialized, 1);
}

TEST_F(GameTasksManagerTest, AFailedParseClearsTheDocumentAndKeepsTheTasks) {
    auto& m = Manager();
    Deliver(Doc());
    ASSERT_TRUE(m.IsActive());
    // This copy holds smart pointers, so the later comparison checks that the very same task
    // objects survive, not merely equal new ones.
    const auto before = m.DailyTasks();
    ASSERT_EQ(before.size(), 3u);
    DeliverText("[1, 2]");  // JSON, but no quests document
    EXPECT_TRUE(tw.HasLine("[GameTasks] ---- Quests parse error, message below"));
    EXPECT_FALSE(m.Config().has_value());
    EXPECT_FALSE(m.IsActive());
    EXPECT_EQ(m.DailyTasks(), before);
    // ConfigApplied is raised for the failed parse as well, giving 2, while the daily count stays
    // at 1 because no tasks were drawn.
    EXPECT_EQ(applied, 2);
    EXPECT_EQ(dailyInitialized, 1);
}

TEST_F(GameTasksManagerTest, TheSeenListReadsDropsEmptyPiecesAndWritesOnlyOnAChange) {
    const struct {
        const char* text;
        std::vector<std::string> keys;
    } reads[] = {{"", {}}, {"+", {}}, {"2_1", {"2_1"}}, {"2_1++3_4+", {"2_1", "3_4"}}, {"+2_1+", {"2_1"}}};
    for (const auto& r : reads) EXPECT_EQ(GameTasksManager::SplitSeen(r.text), r.keys) << r.text;

    auto& prefs = PrefsStorage::Instance();
    // The doubled and trailing plus signs act as a marker. Any write would join the keys afresh as
    // "2_1+3_4", so finding the text unchanged proves that nothing was stored.
    prefs.SetString(GameTasksManager::kSeenKey, "2_1++3_4+");
    auto& m = Manager();
    EXPECT_FALSE(m.IsNew("3_4"));
    EXPECT_TRUE(m.IsNew("2_2"));
    EXPECT_FALSE(m.MarkSeen("2_1", true));
    m.MarkSeen(std::vector<std::string>{"2_1", "3_4"});
    EXPECT_EQ(prefs.GetStringOrEmpty(GameTasksManager::kSeenKey), "2_1++3_4+");  // nothing written
    // The key is new, hence true, but the false argument keeps it in memory only. The next storing
    // call writes it along with its own: 2_2 appears before 1_7 below.
    EXPECT_TRUE(m.MarkSeen("2_2", false));
    EXPECT_EQ(prefs.GetStringOrEmpty(GameTasksManager::kSeenKey), "2_1++3_4+");
    // Of these two keys only 1_7 is new; one new key is enough to store the whole list, in the
    // order the keys were first seen.
    m.MarkSeen(std::vector<std::string>{"2_1", "1_7"});
    EXPECT_EQ(prefs.GetStringOrEmpty(GameTasksManager::kSeenKey), "2_1+3_4+2_2+1_7");
    EXPECT_FALSE(m.UnmarkSeen("9_9", true));
    EXPECT_TRUE(m.UnmarkSeen("3_4", true));
    EXPECT_EQ(prefs.GetStringOrEmpty(GameTasksManager::kSeenKey), "2_1+2_2+1_7");
    EXPECT_TRUE(m.IsNew("3_4"));
}

TEST_F(GameTasksManagerTest, ACompletionSendsEvent27BeforeTheManagerRelaysIt) {
    auto& m = Manager();
    Deliver(Doc());
    std::vector<std::string> seen;
    // The sent events are sampled inside the listener, at the moment of the relay. Checking them
    // after AddProgress returned could not show which came first.
    GameTasksManager::S().TaskCompleted.Add([&](GameTask* t, bool) {
        const auto ids = EventIds();
        seen.push_back(t->Key() + (std::count(ids.begin(), ids.end(), 27) == 1 ? " after 27" : " before 27"));
    }).Detach();
    const auto task = m.DailyTasks().front();
    // Records need 3 points unless told otherwise, so this single report completes the task.
    task->Action()->AddProgress(3);
    EXPECT_EQ(seen, (std::vector<std::string>{task->Key() + " after 27"}));
}

TEST_F(GameTasksManagerTest, EachMatchCollectsTheTasksItMovedWithOneSubscription) {
    auto& m = Manager();
    Deliver(Doc());
    const auto tasks = m.DailyTasks();
    ASSERT_EQ(tasks.size(), 3u);
    auto& started = Modes::BaseGameModeController::S().AnyMatchStarted;
    // The baseline is taken before the first match starts, so that after two starts exactly one
    // extra listener may remain.
    const size_t listeners = GameTasksManager::S().TaskProgressChanged.Count();
    started.Raise();
    tasks[2]->Action()->AddProgress(1);
    tasks[0]->Action()->AddProgress(1);
    tasks[2]->Action()->AddProgress(1);  // a second report: still one entry
    ASSERT_NE(m.MatchTasks(), nullptr);
    // Asks for the match list on each call instead of keeping a pointer, because the second start
    // may have replaced it.
    auto keys = [&] {
        std::vector<std::string> out;
        for (const auto& e : m.MatchTasks()->Entries()) out.push_back(e.Task->Key());
        return out;
    };
    EXPECT_EQ(keys(), (std::vector<std::string>{tasks[2]->Key(), tasks[0]->Key()}));
    // One point from before plus these 2 reach the needed 3.
    tasks[0]->Action()->AddProgress(2);  // completed in the first match
    ASSERT_TRUE(tasks[0]->IsCompleted());
    started.Raise();
    // One more than the baseline, not two: a second start must not leave the first match's
    // subscription beside its own, or one report would be collected twice.
    EXPECT_EQ(GameTasksManager::S().TaskProgressChanged.Count(), listeners + 1);
    EXPECT_TRUE(m.MatchTasks()->Entries().empty());
    // A task already completed when it is collected goes in front.
    tasks[1]->Action()->AddProgress(1);
    // Raised by hand because the task is already complete. It is collected after tasks[1] yet must
    // come out ahead of it.
    GameTasksManager::S().TaskProgressChanged.Raise(tasks[0].get());
    EXPECT_EQ(keys(), (std::vector<std::string>{tasks[0]->Key(), tasks[1]->Key()}));
}

}  // namespace
