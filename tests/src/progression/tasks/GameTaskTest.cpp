/*
 * Follows single tasks through activation, progress, completion, reward and resets, using a fake
 * action so that the tests decide when progress is reported. The set-up registers the fake for the
 * type Wait and writes the tasks' static events into a list of strings. A report goes from the
 * action to its task, which updates the stored points, raises those events and, for tasks kept in
 * the server slot, produces commands that the tests compare by id. Stored progress belongs to the
 * key and not to the task object, so two tasks with the same id share it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TasksFixture.h"
#include "economy/rewards/BattleReward.h"
#include "match/scene/GameController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/localisation/Localization.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "progression/tasks/GameTaskEventsRelay.h"
#include "progression/tasks/LocalFieldsTaskProgress.h"

using namespace Quillory;
using Engine::Json;

namespace {

// An action the test reports through; counts its subscriptions.
class FakeAction : public GameTaskActionAbstract {
public:
    // The counter goes up and down, so 1 means one live subscription, 2 a doubled one and -1 an
    // unsubscribe that had no partner.
    void Subscribe() override { ++subscribed; }
    void Unsubscribe() override { --subscribed; }
    bool IsAlreadyMet() override { return alreadyMet; }
    // Lets a test add progress from outside, by the same call a real action makes when it hears
    // its event.
    void Report(int32_t n) { AddProgress(n); }
    int32_t subscribed = 0;
    bool alreadyMet = false;
};

class GameTaskTest : public TasksFixture {
protected:
    void SetUp() override {
        TasksFixture::SetUp();
        GameTaskActionTypes::Add(GameTaskActionType::Wait, [this] {
            auto a = std::make_unique<FakeAction>();
            // The caller takes ownership, and only a raw pointer stays here. It points to the
            // action built last, so a test with two tasks must save it before making the second,
            // and must not use it once its task is gone.
            action = a.get();
            // The flag is copied while the action is being built, so a test has to set it before
            // it makes the task.
            a->alreadyMet = alreadyMet;
            return a;
        });
        GameTask::ProgressChanged().Add([this](GameTask* t) { events.push_back("progress " + std::to_string(t->Points())); }).Detach();
        // The flag is true when the goal was already met on activation or Complete() was called,
        // and false when a report reached the count.
        GameTask::Completed().Add([this](GameTask*, bool flag) { events.push_back(flag ? "completed true" : "completed false"); }).Detach();
        GameTask::Rewarded().Add([this](GameTask*) { events.push_back("rewarded"); }).Detach();
    }
    // With the default id the key is "2_1", so calling this twice in one test gives two tasks on
    // the same stored progress. Another id is needed to keep them apart.
    std::unique_ptr<GameTask> Make(int32_t needed, int32_t perMatch = 0, int32_t perLife = 0,
                                   GameTaskProgressType kind = GameTaskProgressType::ServerSlot, int32_t id = 1) {
        GameTaskData data;
        data.type = GameTaskType::Daily;
        data.id = id;
        data.actionSettings.Type = GameTaskActionType::Wait;
        data.actionSettings._perMatch = perMatch;
        data.actionSettings._perLife = perLife;
        data.progressType = kind;
        data.neededCount = needed;
        data.rewards->push_back(ItemParams::Create(2001, 10));
        return std::make_unique<GameTask>(std::move(data));
    }

    FakeAction* action = nullptr;
    bool alreadyMet = false;
    std::vector<std::string> events;
};

TEST_F(GameTaskTest, PointsClampAtTheNeededCountAndCompleteOnce) {
    auto task = Make(5);
    task->SetActive(true);
    // The first report gives 3. The second would give 7 and is held at 5, which completes the
    // task, so the two after it raise no event and leave the points alone.
    action->Report(3);
    action->Report(4);
    action->Report(2);  // after completion: ignored
    action->Report(-1);
    EXPECT_EQ(task->Points(), 5);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(events, (std::vector<std::string>{"progress 3", "progress 5", "completed false"}));
    // Outside a match each change is its own command: points, points, then the completed mark.
    const auto sent = Sent();
    ASSERT_EQ(SentIds(), (std::vector<int32_t>{34, 34, 35}));
    EXPECT_EQ(sent[0]["p"], (Json{{"2_1", {{"p", 3}}}}));
    EXPECT_EQ(sent[1]["p"], (Json{{"2_1", {{"p", 5}}}}));
    EXPECT_EQ(sent[2]["p"], (Json{{"2_1", {{"c", 1}}}}));
    // A task rebuilt on the same key finds its marks again.
    auto again = Make(5);
    // The new object has reported nothing, so its points and its mark can only come from what was
    // stored under the key.
    EXPECT_TRUE(again->IsCompleted());
    EXPECT_EQ(again->Points(), 5);
}

TEST_F(GameTaskTest, DuringAMatchChangesStayPendingUntilTheMatchSendsThem) {
    auto task = Make(3);
    task->SetActive(true);
    // While this is set, changes are collected and not sent. The points still move at once, from 1
    // to a held 3, and only the sending waits.
    matchRunning = true;
    action->Report(1);
    action->Report(5);
    EXPECT_EQ(task->Points(), 3);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_TRUE(SentIds().empty());
    matchRunning = false;
    // The two reports and the completion leave as one command that holds the last points and the
    // mark, where outside a match they would have been three.
    ProgressOperations::FlushPending(ProgressCommand::GameTaskChangeInfoInBattle);
    ASSERT_EQ(SentIds(), (std::vector<int32_t>{37}));
    EXPECT_EQ(Sent()[0]["p"], (Json{{"2_1", {{"p", 3}, {"c", 1}}}}));
}

TEST_F(GameTaskTest, ResetsPerLifeAndPerMatchSpareACompletedTask) {
    auto perLife = Make(3, 0, 1);
    perLife->SetActive(true);
    // Saved now because making the second task overwrites the member.
    auto* lifeAction = action;
    auto perMatch = Make(3, 1, 0, GameTaskProgressType::ServerSlot, 2);
    perMatch->SetActive(true);
    auto* matchAction = action;
    lifeAction->Report(2);
    matchAction->Report(2);
    // Drops the two progress events so far, so that the comparison below sees only what happens
    // around the resets.
    events.clear();
    // A death resets the task counted per life and leaves the one counted per match at 2.
    GameTaskEventsRelay::LocalPlayerKilled().Raise();
    EXPECT_EQ(perLife->Points(), 0);
    EXPECT_EQ(perMatch->Points(), 2);
    Match::GameController::S().matchStarted.Raise();
    EXPECT_EQ(perMatch->Points(), 0);
    matchAction->Report(2);
    // The end of a match resets just as its start does, so the 2 points reported in between are
    // gone.
    BattleReward::Rewarded().Raise(Match::MatchResult::Victory, 1, "solo", false, false);
    EXPECT_EQ(perMatch->Points(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"progress 2"})) << "resets raise no progress";
    matchAction->Report(3);
    Match::GameController::S().matchStarted.Raise();
    EXPECT_EQ(perMatch->Points(), 3) << "a completed task keeps its points";
    // Deactivated, the resets no longer reach it.
    lifeAction->Report(1);
    // Its point was reported after the last death. With the task off, the next death must leave
    // that 1 in place.
    perLife->SetActive(false);
    GameTaskEventsRelay::LocalPlayerKilled().Raise();
    EXPECT_EQ(perLife->Points(), 1);
}

TEST_F(GameTaskTest, ActivationSubscribesOnceAndAnAlreadyMetGoalCompletesAtOnce) {
    auto task = Make(4);
    task->SetActive(true);
    // Switching on twice must subscribe once, and the off and on that follow cancel out, so the
    // counter ends at 1.
    task->SetActive(true);
    task->SetActive(false);
    task->SetActive(true);
    EXPECT_EQ(action->subscribed, 1);
    action->Report(1);
    EXPECT_EQ(task->Points(), 1) << "one handler, one report";

    alreadyMet = true;
    GameTaskData data = task->Data();
    // The copied data needs its own id; with the old one the task would find the point already
    // stored under "2_1".
    data.id = 2;
    GameTask met(std::move(data));
    events.clear();
    met.SetActive(true);
    EXPECT_TRUE(met.IsCompleted());
    // A goal met on activation fills the points to 4 and completes without ever subscribing.
    // Switching it off must therefore not unsubscribe, or the counter would drop to -1.
    EXPECT_EQ(action->subscribed, 0);
    met.SetActive(false);
    EXPECT_EQ(action->subscribed, 0) << "nothing to undo";
    EXPECT_EQ(events, (std::vector<std::string>{"progress 4", "completed true"}));
}

TEST_F(GameTaskTest, CompleteMarksATaskWhosePointsAlreadyReachTheCount) {
    // Stores full points without the completed mark, a state that reports alone don't leave
    // behind.
    Tasks().SetProgress("2_1", 3);
    Tasks().ClearChanges();
    auto task = Make(3);
    task->Complete();
    EXPECT_TRUE(task->IsCompleted());
    // The points are already at 3 of 3, so Complete() raises no progress event and only sets the
    // mark.
    EXPECT_EQ(events, (std::vector<std::string>{"completed true"}));
    auto nothing = Make(0);
    EXPECT_TRUE(nothing->IsCompleted()) << "the same key, already marked";
}

TEST_F(GameTaskTest, TheRewardIsPaidOnceInOneBatch) {
    auto task = Make(1);
    // The reward can't be taken before completion, and the call says so by returning false.
    EXPECT_FALSE(task->TakeReward());
    task->Complete();
    // Removes the commands of the completion, so that the reward's batch is the only one left to
    // count.
    M().ClearPendingCommands();
    bool called = false;
    ASSERT_TRUE(task->TakeReward([&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(task->IsRewarded());
    EXPECT_FALSE(task->CanTakeReward());
    // Everything the reward causes travels in one message, so the paying and the rewarded mark
    // can't be sent one without the other.
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    const auto& batch = *M().PendingCommands().front().message;
    EXPECT_EQ(batch["id"], 63);
    EXPECT_NE(batch.dump().find("41"), std::string::npos) << batch.dump();
    const auto ids = SentIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 36), ids.end());
    EXPECT_EQ(InventoryManager::Instance().GetCount(*ItemParams::Create(2001, 1)), 10);
    // The second attempt must change nothing: it returns false, and the number of pending commands
    // stays at 1.
    EXPECT_FALSE(task->TakeReward());
    EXPECT_EQ(M().PendingCommands().size(), 1u);
    EXPECT_EQ(events.back(), "rewarded");

    GameTaskData bare = task->Data();
    bare.id = 5;
    // A new list is assigned because the copied data shares the first task's list, and clearing
    // that one would empty it for both.
    bare.rewards = std::make_shared<std::vector<ItemParamsPtr>>();
    GameTask unpaid(std::move(bare));
    unpaid.Complete();
    EXPECT_TRUE(unpaid.IsCompleted());
    // A task without rewards can be completed, but there is nothing to take.
    EXPECT_FALSE(unpaid.CanTakeReward());
}

TEST_F(GameTaskTest, TrainingIgnoresPointsAndResetProgressClearsTheRecord) {
    auto info = std::make_shared<Modes::GameModeSlotInfo>();
    info->GameMode = Match::GameMode::BattleRoyaleTraining;
    // The selected mode is global state, so it is set back to null below before the second report,
    // which then counts.
    Modes::GlobalGameModeInfo::SetCommonSelection(info);
    auto task = Make(3);
    task->SetActive(true);
    action->Report(2);
    EXPECT_EQ(task->Points(), 0);
    Modes::GlobalGameModeInfo::SetCommonSelection(nullptr);
    action->Report(2);
    EXPECT_EQ(task->Points(), 2);
    M().ClearPendingCommands();
    task->ResetProgress();
    // The reset removes the whole entry for the key and doesn't just set its points to 0.
    EXPECT_FALSE(Tasks().Record().TaskProgresses.count("2_1"));
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    EXPECT_EQ(SentIds(), (std::vector<int32_t>{38}));
}

TEST_F(GameTaskTest, TheDescriptionFillsItsPlaceholders) {
    Localisation::Localization::Set("English", "quest_test_desc", "Get {n} of {in} in {int} matches ({irc})");
    // The item's text is filled in only when the item is owned, so it has to be obtained first.
    ASSERT_NE(InventoryManager::Instance().Obtain(ItemParams::Create(2001, 5), nullptr, ItemObtainSource::None), nullptr);
    GameTaskData data;
    data.type = GameTaskType::Story;
    data.id = 3;
    data.descriptionKey = "quest_test_desc";
    data.actionSettings.Type = GameTaskActionType::Wait;
    data.actionSettings.SetItemIndex(2001);
    data.actionSettings.SetIntParam(4);
    data.neededCount = 7;
    GameTask task(data);
    // A placeholder the task has no value for, here {irc}, stays in the text as it is.
    EXPECT_EQ(task.Description(), "Get 7 of key_i_2001 in 4 matches ({irc})");
    data.actionSettings.SetItemIndex(10002);  // not owned
    data.actionSettings.SetIntParam(0);
    GameTask other(data);
    // The two empty cases differ: an item that isn't owned becomes an empty text and leaves two
    // spaces, while an {int} of 0 isn't replaced at all.
    EXPECT_EQ(other.Description(), "Get 7 of  in {int} matches ({irc})");
}

TEST_F(GameTaskTest, LocalFieldsStartEmptyEveryTimeAndLogTheirWrites) {
    auto task = Make(2, 0, 0, GameTaskProgressType::LocalFields);
    task->SetActive(true);
    action->Report(2);
    EXPECT_TRUE(task->IsCompleted());
    // With local fields nothing goes to the server, and the log lines are the only outside trace
    // of a change.
    EXPECT_TRUE(SentIds().empty());
    EXPECT_TRUE(tw.HasLine("SET POINTS 2_1: 0 -> 2"));
    EXPECT_TRUE(tw.HasLine("SET COMPLETED 2_1: False -> True"));
    auto again = Make(2, 0, 0, GameTaskProgressType::LocalFields);
    // The key is the same as before, yet the points start at 0, since this kind keeps them in the
    // object and not under the key.
    EXPECT_EQ(again->Points(), 0);
    EXPECT_FALSE(again->IsCompleted());
    EXPECT_FALSE(again->IsRewarded());
}

}  // namespace
