/*
 * Picks the battle-pass tasks of the current refresh period, retires those of other periods and
 * switches each task on when its conditions are met. SetConfig fills the period tables; from
 * there, as after a season event or a period change, UpdateWhenPossible waits for a known clock
 * and a closed UI and then rebuilds the list. One timer watches for the next period and another
 * for unmet conditions. The settings, conditions and stored progress of a task are tied together
 * by its key.
 */
#include "progression/tasks/BattlePassTasksController.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "match/scene/GameController.h"
#include "net/ZenithTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskActionFactory.h"
#include "progression/tasks/GameTaskConditionFactory.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/IBattlePassSeason.h"

namespace Quillory {

namespace {

constexpr int32_t kGroup = static_cast<int32_t>(GameTaskType::BattlePass);

std::string KeyOf(const GameTaskSetting& s) { return GameTaskKeys::TaskKey(s._id, GameTaskType::BattlePass); }

std::vector<std::string> StoredCurrent() {
    auto* slot = ProgressSlotRegistry::GetAs<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    // Without the slot the list is empty, so every task of the period then counts as new.
    return slot ? slot->GetCurrentTasks(kGroup) : std::vector<std::string>{};
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Alive() {
    auto* world = Engine::World::CurrentOrNull();
    return world && !world->IsQuitting();
}

int64_t Now() { return ZenithTime::ServerNowSeconds(); }

}  // namespace

IBattlePassSeason& BattlePassTasksController::Season() {
    return Engine::Services::Of(Engine::World::Current()).Get<IBattlePassSeason>();
}

BattlePassTasksController::BattlePassTasksController() { SubscribeToSeason(); }

BattlePassTasksController::~BattlePassTasksController() {
    // Season() and the coroutine runner are not to be used once the world is missing or quitting.
    if (!Alive()) return;
    Core::CoroutineRunner::StopAndClear(wait_);
    Core::CoroutineRunner::StopAndClear(conditionWatch_);
    Core::CoroutineRunner::StopAndClear(periodWatch_);
    // Tasks are shared pointers and may outlive this object, so they are switched off and not just
    // dropped.
    for (auto& task : current_) task->SetActive(false);
    if (!subscribed_) return;
    auto& season = Season();
    season.SeasonStarted().Remove(startedToken_);
    season.SeasonEnded().Remove(endedToken_);
    season.SeasonChanged().Remove(changedToken_);
}

void BattlePassTasksController::SubscribeToSeason() {
    auto& season = Season();
    // The handlers capture this; the tokens are kept so that the destructor can remove them.
    startedToken_ = season.SeasonStarted().Add([this] { OnSeasonStarted(); }).Detach();
    endedToken_ = season.SeasonEnded().Add([this] { UpdateWhenPossible(); }).Detach();
    changedToken_ = season.SeasonChanged().Add([this] { UpdateWhenPossible(); }).Detach();
    subscribed_ = true;
}

void BattlePassTasksController::OnSeasonStarted() {
    // Stored tasks and seen marks are cleared before the rebuild, so the new season does not take
    // over old progress. The marks are cleared for all periods, not just the current one.
    GameTasksManager::ResetTaskGroup(GameTaskType::BattlePass);
    if (auto* manager = GameTasksManager::Instance()) {
        std::vector<std::string> keys;
        for (const auto& [key, setting] : settings_) keys.push_back(key);
        manager->UnmarkSeen(keys);
    }
    UpdateWhenPossible();
}

void BattlePassTasksController::SetConfig(const BattlePassQuestsConfig& config) {
    config_ = config;
    Init();
}

int32_t BattlePassTasksController::TimeRefreshQuests() const {
    // A negative length from the document counts as 0: every moment is period 0.
    return config_ ? std::max(0, config_->_timeRefreshQuests) : 0;
}

// Number of the period running now, counted from 0, or none before the start or without one. With
// a start of 1000 and a length of 86400, a now of 173900 gives 172900 elapsed seconds and period
// 2.
std::optional<int32_t> BattlePassTasksController::PeriodNow() const {
    const int64_t start = Season().StartTime();
    const int64_t elapsed = Now() - start;
    if (start < 1 || elapsed < 0) return std::nullopt;
    const int32_t t = TimeRefreshQuests();
    if (t == 0) return 0;
    // Capped before the cast, so a very short length cannot overflow the 32-bit result.
    return static_cast<int32_t>(std::min<int64_t>(elapsed / t, INT32_MAX));
}

int32_t BattlePassTasksController::SecondsUntilRefresh() const {
    const int64_t start = Season().StartTime();
    const int64_t elapsed = Now() - start;
    const int32_t t = TimeRefreshQuests();
    if (elapsed < 0 || start <= 0 || !config_ || t == 0) return 0;
    // With 172900 seconds elapsed and a length of 86400, 100 seconds of the period are used and
    // 86300 remain. Exactly on a boundary the full length is returned; 0 is kept for having no
    // refresh to count down to.
    return static_cast<int32_t>(t - elapsed % t);
}

void BattlePassTasksController::Init() {
    if (!config_) return;
    // A newer document replaces the periods whole.
    periods_.clear();
    settings_.clear();
    conditionSettings_.clear();
    int32_t index = 0;
    for (const auto& list : config_->TaskSettings) {
        // The position of a list in the document is its period number, so an empty list still
        // takes up a period.
        auto& period = periods_[index];
        for (const auto& setting : list) {
            period.push_back(setting);
            const std::string key = KeyOf(setting);
            // Keys come from the task id alone, so if an id appears in several periods the last
            // setting wins in both maps.
            settings_[key] = setting;
            conditionSettings_[key] = GameTaskActionFactory::Create(setting.ActionSettings);
        }
        ++index;
    }
    UpdateWhenPossible();
    if (!periodWatch_.IsRunning()) WatchPeriod();
}

void BattlePassTasksController::UpdateWhenPossible() {
    // Drops an earlier wait, so that several triggers in a row lead to one pending rebuild.
    Core::CoroutineRunner::StopAndClear(wait_);
    if (Now() > 0 && !GameTasksManager::IsUiOpen()) {
        RebuildBattlePassTasks();
        return;
    }
    wait_ = Core::CoroutineRunner::RunWhen([] { return Now() >= 1 && !GameTasksManager::IsUiOpen(); },
                                           [this] {
                                               wait_ = {};
                                               RebuildBattlePassTasks();
                                           });
}

void BattlePassTasksController::WatchPeriod() {
    Core::CoroutineRunner::StopAndClear(periodWatch_);
    // Past the last period the watch ends for good.
    if (currentPeriod_ >= PeriodCount()) return;
    periodWatch_ = Core::CoroutineRunner::RunAfterDelay(1.0f, [this] {
        periodWatch_ = {};
        WatchPeriod();
    });
    // The next check is already scheduled, so during a match or without a clock the period change
    // is just noticed later.
    if (Now() < 1 || Match::GameController::Instance()) return;
    const auto period = PeriodNow();
    // currentPeriod_ moves only in the rebuild, so while an open UI holds that back this asks
    // again every second.
    if (period && *period != currentPeriod_) UpdateWhenPossible();
}

void BattlePassTasksController::RebuildBattlePassTasks() {
    for (auto& task : current_) task->SetActive(false);
    current_.clear();
    entries_.clear();
    conditions_.clear();
    // Read before anything is stored; the early returns below leave the stored list as it is for
    // the next rebuild to compare with.
    const auto oldKeys = StoredCurrent();
    auto& season = Season();
    if (periods_.empty() || !season.HasSeason() || !season.IsSeasonStarted()) return;
    const auto period = PeriodNow();
    if (!period) return;
    currentPeriod_ = *period;
    const auto it = periods_.find(currentPeriod_);
    if (it == periods_.end() || it->second.empty()) {
        // currentPeriod_ is already set, so the watch does not ask again, and listeners learn that
        // the list is now empty.
        changed_.Raise();
        return;
    }
    const auto& settings = it->second;
    auto& sync = ProgressSyncManager::Instance();
    // Must be paired with EndChanges below, so no return may be added in between.
    sync.BeginChanges(ProgressOperation::BattlePassUpdateTasks);
    std::vector<std::string> periodKeys;
    for (const auto& s : settings) periodKeys.push_back(KeyOf(s));
    auto* manager = GameTasksManager::Instance();
    for (const auto& key : oldKeys) {
        // Tasks still in the period keep their progress. With a and b stored and b and c in the
        // period, a is reset, b goes on and c is reported as new.
        if (Contains(periodKeys, key)) continue;
        GameTaskKeys::ResetStored(key);
        if (manager) manager->UnmarkSeen(key, true);
    }
    std::vector<std::string> newKeys;
    for (const auto& setting : settings) {
        const std::string key = KeyOf(setting);
        const auto cs = conditionSettings_.find(key);
        const auto* startConditions = cs == conditionSettings_.end() ? nullptr : &cs->second;
        // A task skipped here is not shown, but its key is in periodKeys, so its stored progress
        // was not reset above.
        if (!GameTaskKeys::AllConditionsMet(startConditions)) continue;
        std::shared_ptr<GameTask> task = GameTaskKeys::MakeTask(setting, GameTaskType::BattlePass);
        if (!task) continue;
        current_.push_back(task);
        newKeys.push_back(key);
        // Creates the entry even when there are no conditions; WatchConditions then finds an empty
        // list and switches the task on.
        auto& objects = conditions_[key];
        if (startConditions) {
            for (const auto& c : *startConditions) {
                if (auto condition = GameTaskConditionFactory::Create(c)) objects.push_back(std::move(condition));
            }
        }
        entries_.push_back({task, GameTaskEntryState::Available});
        // Only keys that were not stored before are reported, so a rebuild does not send running
        // tasks again.
        if (!Contains(oldKeys, key)) {
            Analytics::AnalyticsEvents::SendItemsEvent(Analytics::InhouseAnalytics::Instance(), task->Id(),
                                                       static_cast<int32_t>(task->Complexity()), season.SeasonNumber(),
                                                       task->NeededCount(), "BattlePass", season.SeasonName(),
                                                       task->Rewards());
        }
    }
    GameTaskKeys::UpdateCurrentTasks(kGroup, oldKeys, newKeys);
    changed_.Raise();
    sync.EndChanges();
    // A watch already waiting goes through the new current_ on its next pass and needs no restart.
    if (!conditionWatch_.IsRunning()) WatchConditions();
}

// Goes through the tasks in order and stops at the first unmet condition. If the second of three
// is waiting, the third stays off even without conditions of its own. When every task is on, no
// timer is left running.
void BattlePassTasksController::WatchConditions() {
    Core::CoroutineRunner::StopAndClear(conditionWatch_);
    for (auto& task : current_) {
        if (task->IsActive()) continue;
        const auto it = conditions_.find(task->Key());
        // A task whose reward is ready is switched on without looking at its conditions.
        if (task->CanTakeReward() || it == conditions_.end()) {
            task->SetActive(true);
            continue;
        }
        for (const auto& condition : it->second) {
            if (condition->IsMet()) continue;
            // Later tasks wait for the next pass.
            conditionWatch_ = Core::CoroutineRunner::RunAfterDelay(1.0f, [this] {
                conditionWatch_ = {};
                WatchConditions();
            });
            return;
        }
        task->SetActive(true);
    }
}

}  // namespace Quillory
