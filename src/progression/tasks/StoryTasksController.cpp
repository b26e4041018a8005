/*
 * Leads the player through the story tasks one at a time. Init stores the configuration, Rebuild
 * copies its records, and SelectCurrent takes the first one whose reward is not stored as taken.
 * That task is activated once its conditions are met, with a retry each second until then. When
 * its reward is taken, OnTaskRewarded selects the next one. The visible entries are a window over
 * the records around the current task.
 */
#include "progression/tasks/StoryTasksController.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskActionFactory.h"
#include "progression/tasks/GameTaskCondition.h"
#include "progression/tasks/GameTaskConditionFactory.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksManager.h"

namespace Quillory {

namespace {

// A missing slot or record counts as not rewarded, so without stored progress the story starts at
// its first task.
bool IsRewardedStored(const std::string& key) {
    auto* slot = ProgressSlotRegistry::GetAs<GameTasksProgressSlot>(ProgressSlotId::GameTasksProgress);
    if (!slot) return false;
    const auto& records = slot->Record().TaskProgresses;
    const auto it = records.find(key);
    return it != records.end() && it->second.IsRewarded();
}

bool Alive() {
    auto* world = Engine::World::CurrentOrNull();
    return world && !world->IsQuitting();
}

}  // namespace

StoryTasksController::StoryTasksController() = default;

StoryTasksController::~StoryTasksController() {
    // The pending coroutines capture this and must be stopped, but the runner is left alone when
    // the world is gone or quitting.
    if (!Alive()) return;
    Core::CoroutineRunner::StopAndClear(selectWait_);
    Core::CoroutineRunner::StopAndClear(activationRetry_);
}

void StoryTasksController::Init(const StoryQuestsConfig& config) {
    config_ = config;
    Rebuild();
}

// At least two tasks are shown: a configured 0 or 1 gives 2, while 5 stays 5.
int32_t StoryTasksController::CountInMoment() const {
    return std::max(2, config_ ? config_->_countTaskInMoment : 0);
}

void StoryTasksController::Rebuild() {
    if (!config_) return;
    records_.clear();
    conditionRecords_.clear();
    for (const auto& record : config_->TaskSettings) {
        const std::string key = GameTaskKeys::TaskKey(record._id, GameTaskType::Story);
        records_.push_back(record);
        // Condition settings are kept by task key, so SelectCurrent can build conditions for the
        // current task alone.
        conditionRecords_[key] = GameTaskActionFactory::Create(record.ActionSettings);
    }
    ScheduleSelect();
}

// Dropping the earlier wait first leaves at most one selection pending, however often the
// configuration arrives while the screen is open.
void StoryTasksController::ScheduleSelect() {
    Core::CoroutineRunner::StopAndClear(selectWait_);
    if (!GameTasksManager::IsUiOpen()) {
        SelectCurrent(false);
        return;
    }
    // The list does not change while the player looks at it.
    selectWait_ = Core::CoroutineRunner::RunWhen([] { return !GameTasksManager::IsUiOpen(); },
                                                 [this] { SelectCurrent(false); });
}

void StoryTasksController::SelectCurrent(bool notify) {
    if (current_) current_->SetActive(false);
    // The old task is kept until the next selection, because this can run inside its own rewarded
    // event and destroying it there would pull the object from under its caller. The move also
    // leaves current_ empty for the case where no record is found.
    retired_ = std::move(current_);
    conditions_.clear();
    position_ = {0, 0};
    const GameTaskSetting* record = nullptr;
    for (const auto& r : records_) {
        if (!IsRewardedStored(GameTaskKeys::TaskKey(r._id, GameTaskType::Story))) {
            record = &r;
            break;
        }
    }
    if (record) current_ = GameTaskKeys::MakeTask(*record, GameTaskType::Story);
    if (current_) {
        if (auto it = conditionRecords_.find(current_->Key()); it != conditionRecords_.end()) {
            for (const auto& c : it->second) {
                if (auto condition = GameTaskConditionFactory::Create(c)) conditions_.push_back(std::move(condition));
            }
        }
        // True only after a reward was taken, so rebuilding from a configuration does not report
        // the same task to analytics again.
        if (notify) {
            auto& sync = ProgressSyncManager::Instance();
            sync.BeginChanges(ProgressOperation::Analytics);
            Analytics::AnalyticsEvents::SendItemsEvent(Analytics::InhouseAnalytics::Instance(), current_->Id(),
                                                       static_cast<int32_t>(current_->Complexity()), -1,
                                                       current_->NeededCount(), "Story", "", current_->Rewards());
            sync.EndChanges();
        }
        BuildEntries();
        // A retry still running from the previous task is left to finish: it reads current_ and
        // conditions_ when it fires, so it will handle the new task.
        if (!activationRetry_.IsRunning()) TryActivateCurrent();
    } else {
        // Reached when all records are rewarded or no task could be made; the position then stays
        // {0, 0}.
        entries_.clear();
    }
    changed_.Raise(notify);
}

void StoryTasksController::BuildEntries() {
    entries_.clear();
    if (!current_) return;
    const int32_t n = CountInMoment();
    const int32_t c = static_cast<int32_t>(records_.size());
    int32_t p = 0;
    while (p < c && GameTaskKeys::TaskKey(records_[p]._id, GameTaskType::Story) != current_->Key()) ++p;
    // The window starts at the current task but is pulled back near the end to stay full. With 5
    // records and 2 shown, p = 1 gives records 1 and 2, while p = 4 gives start 3 and records 3
    // and 4.
    const int32_t start = c - n < 0 ? 0 : std::min(c - n, p);
    const int32_t end = std::min(start + n, c);
    for (int32_t i = start; i < end; ++i) {
        std::shared_ptr<GameTask> task = GameTaskKeys::MakeTask(records_[i], GameTaskType::Story);
        if (!task) continue;
        // The last entry is a preview, marked Open, unless the current task is the final record.
        // Then the whole window is Available.
        const bool open = i == end - 1 && p + 1 != c;
        entries_.push_back({std::move(task), open ? GameTaskEntryState::Open : GameTaskEntryState::Available});
    }
    // The position counts from 1: the second of five tasks gives {2, 5}.
    position_ = {p + 1, c};
}

// Safe to call repeatedly: it cancels any waiting retry and does nothing for an active task.
void StoryTasksController::TryActivateCurrent() {
    Core::CoroutineRunner::StopAndClear(activationRetry_);
    if (!current_ || current_->IsActive()) return;
    // A task whose reward can already be taken is activated without checking its conditions.
    if (current_->CanTakeReward()) {
        current_->SetActive(true);
        return;
    }
    for (const auto& condition : conditions_) {
        if (condition->IsMet()) continue;
        activationRetry_ = Core::CoroutineRunner::RunAfterDelay(1.0f, [this] {
            // The handle is cleared first, otherwise the call below would stop the very coroutine
            // it is running in.
            activationRetry_ = {};
            TryActivateCurrent();
        });
        return;
    }
    current_->SetActive(true);
}

// Compared by key, since the rewarded object need not be current_ itself. The reward must already
// be stored, or the search would pick the same task again.
void StoryTasksController::OnTaskRewarded(const GameTask& task) {
    if (current_ && current_->Key() == task.Key()) SelectCurrent(true);
}

}  // namespace Quillory
