/*
 * Checks how the story sequence picks its current task, which neighbours it shows, and when it
 * moves on. Progress completes the current task, taking its reward selects the next, and a task
 * with nothing to take holds the sequence where it is. Rewarded flags in the progress slot decide
 * where a newly delivered document starts. An open screen holds back a new document but not the
 * step that follows a taken reward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TaskManagerFixture.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/StoryTasksController.h"

using namespace Quillory;
using Engine::Json;

namespace {

// Builds short story documents whose tasks need a single point, and reduces the visible window to
// text so that whole windows can be compared.
class StoryTasksControllerTest : public TaskManagerFixture {
protected:
    // Task 2 is the one record without a reward. A non-null first replaces record 1, so count must
    // be at least 1 in that case. The inMoment value is the requested window size.
    static Json Doc(int32_t count, int32_t inMoment, Json first = nullptr) {
        Json list = Json::array();
        for (int32_t i = 1; i <= count; ++i) list.push_back(Record(i, 1, 0, 1, i == 2 ? nullptr : "1001:10"));
        if (!first.is_null()) list[0] = std::move(first);
        return {{"qs", {{"qm", inMoment}, {"qs", list}}}};
    }
    static std::string Key(int32_t id) { return GameTaskKeys::TaskKey(id, GameTaskType::Story); }
    // "id:state" of every visible entry.
    std::vector<std::string> Window() {
        std::vector<std::string> out;
        for (const auto& e : Manager().StoryTasks()) out.push_back(std::to_string(e.Task->Id()) + ":" + EnumText::Name(e.State));
        return out;
    }
};

// With 5 tasks, a window of 3 and 3 rewarded, task 4 is current; starting there would run past the
// end, so the window shifts back to 3, 4, 5. Requests of 0 and 1 both show two entries. The last
// entry is Open unless it is itself the current task. Position is the current number and the
// total, or zeros when all are rewarded.
TEST_F(StoryTasksControllerTest, TheWindowStartsAtTheCurrentTaskAndShiftsBackNearTheEnd) {
    using P = std::pair<int32_t, int32_t>;
    const struct {
        int32_t count, inMoment, rewardedBefore;
        std::vector<std::string> window;
        P position;
    } cases[] = {
        {5, 3, 0, {"1:Available", "2:Available", "3:Open"}, {1, 5}},
        {5, 3, 3, {"3:Available", "4:Available", "5:Open"}, {4, 5}},
        {5, 3, 4, {"3:Available", "4:Available", "5:Available"}, {5, 5}},
        {2, 3, 0, {"1:Available", "2:Open"}, {1, 2}},  // fewer records than the window: all shown
        {5, 0, 0, {"1:Available", "2:Open"}, {1, 5}},
        {5, 1, 2, {"3:Available", "4:Open"}, {3, 5}},
        {3, 2, 3, {}, {0, 0}},  // every story task rewarded
    };
    for (const auto& c : cases) {
        // The rows share one player, so rewards left from the row before would move the start.
        // Trophies are put back as well, keeping the gate open.
        ResetSlots();
        // Written straight to the slot, before the delivery that reads it. Task 2 has no reward to
        // take, so TakeReward could not carry the sequence past it.
        for (int32_t id = 1; id <= c.rewardedBefore; ++id) Tasks().SetRewarded(Key(id), true);
        Deliver(Doc(c.count, c.inMoment));
        EXPECT_EQ(Window(), c.window) << c.count << "/" << c.inMoment << "/" << c.rewardedBefore;
        EXPECT_EQ(Manager().StoryPosition(), c.position) << c.count << "/" << c.inMoment << "/" << c.rewardedBefore;
    }
}

TEST_F(StoryTasksControllerTest, TakingTheRewardSelectsTheNextAtOnceAndATaskWithoutRewardsStays) {
    Manager();
    Deliver(Doc(3, 2));
    std::vector<bool> changes;
    // Added after the delivery, so the first selection is not recorded and the single true below
    // belongs to the taken reward.
    GameTasksManager::S().StoryTasksChanged.Add([&](bool notify) { changes.push_back(notify); }).Detach();
    auto& story = Manager().Story();
    ASSERT_TRUE(story.Current() && story.Current()->IsActive());
    EXPECT_FALSE(Manager().HasRewardToTake());
    story.Current()->Action()->AddProgress(1);
    EXPECT_TRUE(Manager().HasRewardToTake());
    uiOpen = true;  // a reward taken on the open screen moves on at once
    ASSERT_TRUE(story.Current()->TakeReward());
    EXPECT_EQ(story.Current()->Key(), Key(2));
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    const auto ids = EventIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 26), 1);  // the next task's start
    // Task 2 has no rewards: completed, it can never be rewarded, so the sequence stays on it.
    story.Current()->Action()->AddProgress(1);
    EXPECT_TRUE(story.Current()->IsCompleted());
    EXPECT_FALSE(story.Current()->TakeReward());
    EXPECT_FALSE(Manager().HasRewardToTake()) << "a completed task without rewards has none to take";
    EXPECT_EQ(Manager().StoryPosition(), (std::pair<int32_t, int32_t>{2, 3}));
}

TEST_F(StoryTasksControllerTest, ANewDocumentWhileTheScreenIsOpenWaitsUntilItCloses) {
    Manager();
    Deliver(Doc(5, 3));
    ASSERT_EQ(Manager().StoryPosition(), (std::pair<int32_t, int32_t>{1, 5}));
    // Moves the starting point to task 2 in the slot, so applying the second document would be
    // visible as position 2.
    Tasks().SetRewarded(Key(1), true);
    uiOpen = true;
    Deliver(Doc(5, 3));
    // Several frames pass to show that the document is held for as long as the screen is open, not
    // just delayed by a frame.
    tw.Step(5);
    EXPECT_EQ(Manager().StoryPosition(), (std::pair<int32_t, int32_t>{1, 5}));
    uiOpen = false;
    tw.Step(2);
    EXPECT_EQ(Manager().StoryPosition(), (std::pair<int32_t, int32_t>{2, 5}));
}

TEST_F(StoryTasksControllerTest, AnUnmetConditionIsRetriedEverySecond) {
    // A match-end task bound to Bomber (10002), which the player does not own yet.
    const Json bound{{"i", 1}, {"c", 1}, {"d", "quest_desc_win_matches"}, {"r", {"1001:10"}},
                     {"as", {{"t", "EndMatch"}, {"n", 1}, {"in", 10002}}}};
    Manager();
    Deliver(Doc(3, 2, bound));
    auto& story = Manager().Story();
    // The sequence does not skip a task whose condition is unmet: it stays current but inactive.
    ASSERT_TRUE(story.Current());
    EXPECT_FALSE(story.Current()->IsActive());
    tw.Step(60 * 3);
    EXPECT_FALSE(story.Current()->IsActive());
    // No document or statistics change follows the grant, so only the periodic retry can activate
    // the task during the next steps.
    InventoryManager::Instance().Obtain(ItemParams::Create(10002, 1), nullptr, ItemObtainSource::Dev);
    tw.Step(70);
    EXPECT_TRUE(story.Current()->IsActive());
}

}  // namespace
