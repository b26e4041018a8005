/*
 * Checks the saved state of game tasks: progress per task with its pending changes, and the system
 * record with task lists, used tasks, day marks, settings and storages. Both slots leave defaults
 * out of their JSON tree, so a new slot writes an empty object. The tests feed trees back in to
 * show that whatever was left out returns as its default. Many setters answer whether anything
 * changed, and the tests rely on that answer.
 */
#include "ProgressFixture.h"
#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/GameTasksSaveConverter.h"

using Engine::Json;
using namespace Quillory;

namespace {

using GameTaskSlotsTest = ProgressFixture;

}  // namespace

TEST_F(GameTaskSlotsTest, ProgressTreeLeavesUntouchedTasksOut) {
    auto slot = Slot::Create<GameTasksProgressSlot>();
    EXPECT_EQ(slot->Data(), Json::object());
    // Looking up an unknown id gives a task to read but adds nothing to the tree.
    slot->GetTask("2_a");
    EXPECT_EQ(slot->Data(), Json::object());
    slot->SetProgress("2_b", 5);
    slot->SetRewarded("2_b", true);
    // The rewarded flag is written as 1. The completed flag was never set, so it has no key.
    EXPECT_EQ(slot->Data(), (Json{{"tp", {{"2_b", {{"p", 5}, {"r", 1}}}}}}));
    slot->Apply(slot->Data());
    EXPECT_TRUE(slot->GetTask("2_b").IsRewarded());
    // An array where the progress number belongs makes the parse fail. The error is logged, not
    // thrown, and the state from before stays: "2_b" keeps its 5.
    slot->Apply(Json{{"tp", {{"x", {{"p", Json::array()}}}}}});
    EXPECT_TRUE(tw.HasLineContaining("Exception in quests slot parse data: "));
    EXPECT_EQ(slot->GetTask("2_b").progress, 5);
}

TEST_F(GameTaskSlotsTest, PendingChangesAndReset) {
    auto slot = Slot::Create<GameTasksProgressSlot>();
    // 0 is already the progress of a new task, so this is no change.
    slot->SetProgress("t", 0);
    EXPECT_TRUE(slot->GetChanges().empty());
    slot->SetProgress("t", 7);
    slot->SetCompleted("t", true);
    slot->SetCompleted("t", true);
    auto changes = slot->GetChanges();
    ASSERT_EQ(changes.size(), 1u);
    // One key for the progress and one for the completed flag; setting the flag twice does not add
    // another.
    EXPECT_EQ(changes["t"].size(), 2u);
    changes.clear();
    EXPECT_EQ(slot->GetChanges().size(), 1u);  // a copy
    // A reset records zeros as changes instead of dropping the earlier ones. The second reset
    // finds nothing to undo and returns false.
    EXPECT_TRUE(slot->ResetTask("t"));
    const auto reset = slot->GetChanges();
    EXPECT_EQ(reset.at("t").at("p"), 0);
    EXPECT_EQ(reset.at("t").at("c"), 0);
    EXPECT_FALSE(slot->ResetTask("t"));
    slot->ClearChanges();
    EXPECT_TRUE(slot->GetChanges().empty());
}

TEST_F(GameTaskSlotsTest, SystemTreeOmitsDefaults) {
    GameTasksSaveConverter c;
    GameTasksSystemData r;
    EXPECT_EQ(c.ToSystemTree(r), Json::object());
    // The default of a day mark is -1, so 0 is a real value and has to be written.
    r._lastDayGenerateDailyTasks = 0;
    r._lastIndexOpenedDailyGifts = 2;
    r.CurrentTasks[2] = {"a"};
    const Json tree = c.ToSystemTree(r);
    // JSON keys are text, so the list number 2 is written as "2" and has to become a number again
    // on reading.
    EXPECT_EQ(tree, (Json{{"ct", {{"2", {"a"}}}}, {"lg", 0}, {"lio", 2}}));
    const auto back = c.FromSystemTree(tree);
    EXPECT_EQ(back.CurrentTasks.at(2), (std::vector<std::string>{"a"}));
    EXPECT_EQ(back._lastDayRefreshDailyTask, -1);
    EXPECT_EQ(back._lastDayGenerateDailyTasks, 0);
}

#include "progress/slots/GameTasksSystemSlot.h"

TEST_F(GameTaskSlotsTest, SystemSlotTaskListsSettingsAndStorages) {
    auto slot = Slot::Create<GameTasksSystemSlot>();
    EXPECT_EQ(slot->Data(), Json::object());
    EXPECT_TRUE(slot->SetCurrentTasks(2, {"a", "b"}));
    EXPECT_FALSE(slot->SetCurrentTasks(2, {"a", "b"}));
    // An empty list is refused and the old one stays, as the refresh below shows by still finding
    // "a".
    EXPECT_FALSE(slot->SetCurrentTasks(2, {}));
    // The new task goes to the end: "a" leaves [a, b] and "c" is added behind "b". The day, 9, is
    // stored along with it.
    EXPECT_TRUE(slot->RefreshDailyTask("a", "c", 9));
    EXPECT_EQ(slot->GetCurrentTasks(2), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(slot->Record()._lastDayRefreshDailyTask, 9);
    EXPECT_FALSE(slot->ReplaceCurrentTask("b", "a", 2));  // a was used: b stays removed
    EXPECT_EQ(slot->GetCurrentTasks(2), (std::vector<std::string>{"c"}));
    // Tasks that are still current stay marked as used, so "c" remains and the others can be given
    // out again.
    EXPECT_TRUE(slot->ClearUsedTasks(2));
    EXPECT_EQ(slot->GetUsedTasks(2), (std::vector<std::string>{"c"}));
    EXPECT_FALSE(slot->ClearUsedTasks(3));

    // Setting no value removes the key, and removing a key that is absent is no change.
    EXPECT_FALSE(slot->SetSetting("k", std::nullopt));
    EXPECT_TRUE(slot->SetSetting("k", Json(1)));
    EXPECT_TRUE(slot->SetSetting("k", std::nullopt));
    EXPECT_TRUE(slot->AddStorageValue("s", Json(3)));
    EXPECT_FALSE(slot->AddStorageValue("s", Json(3)));
    EXPECT_TRUE(slot->RemoveStorageValue("s", Json(3)));
    // Taking out the last value removes the storage itself, so the lookup gives nothing rather
    // than an empty list.
    EXPECT_FALSE(slot->GetStorageValues("s"));
    EXPECT_FALSE(slot->ResetDailyGifts());
    slot->SetLastIndexOpenedDailyGifts(1);
    EXPECT_TRUE(slot->ResetDailyGifts());
    EXPECT_FALSE(slot->SetLastDayGenerateDailyTasks(0));
    EXPECT_TRUE(slot->SetLastDayGenerateDailyTasks(4));
    EXPECT_FALSE(slot->SetLastDayGenerateDailyTasks(4));

    const Json tree = slot->Data();
    // Writing the applied tree again must give the same tree, which covers every field set above
    // in one comparison.
    auto copy = Slot::Create<GameTasksSystemSlot>();
    copy->Apply(tree);
    EXPECT_EQ(copy->Data(), tree);
}
