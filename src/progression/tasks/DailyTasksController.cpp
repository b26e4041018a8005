/*
 * Chooses the day's tasks, restores them within the same day and swaps single ones on request.
 * Init fills the settings and their start conditions, UpdateWhenPossible waits for the server time
 * and a closed task UI, and RebuildDailyTasks replaces the live tasks with what
 * SelectTodaySettings returns. The day kept in the progress slot decides between restoring and
 * drawing anew, and WatchDay compares it with the server's day. The lists passed between the
 * methods hold pointers into settings_, so none may be kept across an Init.
 */
#include "progression/tasks/DailyTasksController.h"

#include <algorithm>
#include <array>

#include "core/singletons/CoroutineRunner.h"
#include "core/tools/RandomSource.h"
#include "match/scene/GameController.h"
#include "net/ZenithTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskActionFactory.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksManager.h"

namespace Quillory {

namespace {

constexpr int32_t kDaily = static_cast<int32_t>(GameTaskType::Daily);
// The position in this array is the index of the quotas, pools and group flags below, and also
// sets the order of drawing, so a change here affects all of them.
constexpr std::array<GameTaskComplexity, 3> kComplexities{GameTaskComplexity::Easy, GameTaskComplexity::Normal,
                                                          GameTaskComplexity::Hard};
constexpr int64_t kSecondsPerDay = 86400;

GameTasksSystemSlot* System() {
    return ProgressSlotRegistry::GetAs<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
}

std::vector<std::string> StoredCurrent() {
    auto* slot = System();
    return slot ? slot->GetCurrentTasks(kDaily) : std::vector<std::string>{};
}

std::string KeyOf(const GameTaskSetting& s) { return GameTaskKeys::TaskKey(s._id, GameTaskType::Daily); }

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The world may be gone or quitting when the controller is destroyed; the destructor then leaves
// the coroutine runner alone.
bool Alive() {
    auto* world = Engine::World::CurrentOrNull();
    return world && !world->IsQuitting();
}

int32_t CountOf(const std::vector<ItemParamsPtr>& items, int32_t id) {
    int32_t n = 0;
    for (const auto& item : items) {
        if (item && item->Id() == id) n += item->Count();
    }
    return n;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March here, which puts the leap day at the end. For 1970-01-01, y
    // becomes 1969 and the result is 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The reverse of DaysFromCivil, reduced to the year: day 0 gives era 4, year 369 of that era and
// month 1, so 369 + 1600 + 1 = 1970.
int64_t YearOfDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so they get one year added back.
    return yoe + era * 400 + (m <= 2);
}

}  // namespace

DailyTasksController::DailyTasksController() = default;

DailyTasksController::~DailyTasksController() {
    if (!Alive()) return;
    Core::CoroutineRunner::StopAndClear(wait_);
    Core::CoroutineRunner::StopAndClear(watch_);
}

int32_t DailyTasksController::DayOfYear(int64_t unixSeconds) {
    // Plain division rounds towards zero, so times before 1970 are rounded down by hand: -1 gives
    // day -1, which is 31 December 1969, day 365.
    const int64_t days = unixSeconds >= 0 ? unixSeconds / kSecondsPerDay : -((-unixSeconds + kSecondsPerDay - 1) / kSecondsPerDay);
    return static_cast<int32_t>(days - DaysFromCivil(YearOfDays(days), 1, 1) + 1);
}

int32_t DailyTasksController::Today() { return DayOfYear(ZenithTime::ServerNowSeconds()); }

int32_t DailyTasksController::QuotaFor(int32_t countInDay, GameTaskComplexity complexity) {
    const auto it = std::find(kComplexities.begin(), kComplexities.end(), complexity);
    if (it == kComplexities.end() || countInDay <= 0) return 0;
    const int32_t index = static_cast<int32_t>(it - kComplexities.begin());
    // The remainder goes to the first complexities: a count of 5 gives Easy 2, Normal 2 and Hard
    // 1, the same split that PickTasks reaches by drawing in turns.
    return countInDay / 3 + (index < countInDay % 3 ? 1 : 0);
}

void DailyTasksController::SetConfig(const DailyQuestsConfig& config) {
    config_ = config;
    Init();
}

int32_t DailyTasksController::CountTasksInDay() const {
    // A non-positive count from the document means no daily tasks.
    return config_ ? std::max(0, config_->_countTasksInDay) : 0;
}

void DailyTasksController::Init() {
    if (!config_) return;
    // A setting removed from a newer document must not stay a candidate.
    settings_.clear();
    startConditions_.clear();
    for (const auto& setting : config_->TaskSettings) {
        // A task whose action type is unknown gets no setting at all, so it can be neither drawn
        // nor restored.
        if (!GameTaskActionTypes::Has(setting.ActionSettings.Type)) {
            Engine::Debug::LogError("[GameTasks] daily task " + KeyOf(setting) + " skipped: its action type has no class");
            continue;
        }
        const std::string key = KeyOf(setting);
        settings_[key] = setting;
        startConditions_[key] = GameTaskActionFactory::Create(setting.ActionSettings);
    }
    // An earlier failure stops the day watch; a new Init gives generation another chance. The flag
    // is cleared before the update because that may fail at once and set it again.
    generationFailed_ = false;
    UpdateWhenPossible();
    if (!watch_.IsRunning()) WatchDay();
}

void DailyTasksController::UpdateWhenPossible() {
    // A pending wait is replaced, so repeated calls from WatchDay leave one rebuild waiting, not
    // several.
    Core::CoroutineRunner::StopAndClear(wait_);
    if (ZenithTime::ServerNowSeconds() > 0 && !GameTasksManager::IsUiOpen()) {
        RebuildDailyTasks();
        return;
    }
    wait_ = Core::CoroutineRunner::RunWhen(
        [] { return ZenithTime::ServerNowSeconds() >= 1 && !GameTasksManager::IsUiOpen(); },
        [this] {
            wait_ = {};
            RebuildDailyTasks();
        });
}

// Schedules itself once a second. The next tick is set up before the checks, so an unknown clock
// or a running match only skips this tick; a failed generation is what ends the chain, until Init
// runs again.
void DailyTasksController::WatchDay() {
    Core::CoroutineRunner::StopAndClear(watch_);
    if (generationFailed_) return;
    watch_ = Core::CoroutineRunner::RunAfterDelay(1.0f, [this] {
        watch_ = {};
        WatchDay();
    });
    if (ZenithTime::ServerNowSeconds() < 1 || Match::GameController::Instance()) return;
    auto* slot = System();
    // Any difference from the stored day counts, not only a later one, so the turn of the year
    // needs no special case.
    if (slot && slot->Record()._lastDayGenerateDailyTasks != Today()) UpdateWhenPossible();
}

void DailyTasksController::RebuildDailyTasks() {
    // Others may hold the same shared pointers, so the old tasks are switched off and not merely
    // dropped.
    for (auto& [key, task] : current_) task->SetActive(false);
    current_.clear();
    entries_.clear();
    // Taken before the new list is stored, as the loops below need to know which tasks leave and
    // which are new.
    const auto oldKeys = StoredCurrent();
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::UpdateCurrentDailyTasks);
    const Settings today = SelectTodaySettings();
    // Also reached when the configured count is 0. Neither the day nor the task keys are stored
    // here, and the flag stops the watch from trying again every second.
    if (today.empty()) {
        generationFailed_ = true;
        changed_.Raise();
    } else {
        std::vector<std::string> todayKeys;
        for (const auto* s : today) todayKeys.push_back(KeyOf(*s));
        auto* manager = GameTasksManager::Instance();
        for (const auto& key : oldKeys) {
            // Tasks that stay for today keep their stored state; only those that leave are reset
            // and unmarked.
            if (Contains(todayKeys, key)) continue;
            GameTaskKeys::ResetStored(key);
            if (manager) manager->UnmarkSeen(key, true);
        }
        std::vector<std::string> newKeys;
        for (const auto* setting : today) {
            std::shared_ptr<GameTask> task = GameTaskKeys::MakeTask(*setting, GameTaskType::Daily);
            if (!task) continue;
            const std::string key = task->Key();
            current_[key] = task;
            task->SetActive(true);
            newKeys.push_back(key);
            // Only tasks absent from the stored list are reported, so restoring the same day's
            // tasks sends nothing again.
            if (!Contains(oldKeys, key)) {
                Analytics::AnalyticsEvents::SendItemsEvent(Analytics::InhouseAnalytics::Instance(), task->Id(),
                                                           static_cast<int32_t>(task->Complexity()), -1,
                                                           task->NeededCount(), "Daily", "", task->Rewards());
            }
            entries_.push_back({task, GameTaskEntryState::Available});
        }
        GameTaskKeys::UpdateCurrentTasks(kDaily, oldKeys, newKeys);
        // With today stored, later rebuilds on this day take the restoring path in
        // SelectTodaySettings.
        ProgressOperations::UpdateSaveDayDailyTasks(Today());
        changed_.Raise();
    }
    sync.EndChanges();
}

DailyTasksController::Settings DailyTasksController::SelectTodaySettings() {
    auto* slot = System();
    const int32_t count = CountTasksInDay();
    // Without a slot there is nothing to restore, so that case is treated like a new day.
    if (!slot || slot->Record()._lastDayGenerateDailyTasks != Today()) return GenerateTasks(count, {});
    Settings restored = RestoreStoredTasks();
    if (static_cast<int32_t>(restored.size()) < count) {
        // Fills gaps left by tasks that could not be restored: with 6 wanted and 4 restored, 2 are
        // drawn. The restored ones are passed along so that they are not drawn twice.
        const Settings more = GenerateTasks(count - static_cast<int32_t>(restored.size()), restored);
        restored.insert(restored.end(), more.begin(), more.end());
    }
    return restored;
}

// Keeps stored tasks in their stored order as long as their setting still exists, their start
// conditions hold and their complexity has room. With a count of 3 each complexity has one place,
// so a second stored Easy task is dropped.
DailyTasksController::Settings DailyTasksController::RestoreStoredTasks() {
    const int32_t count = CountTasksInDay();
    std::array<int32_t, 3> quota{};
    for (size_t i = 0; i < kComplexities.size(); ++i) quota[i] = QuotaFor(count, kComplexities[i]);
    Settings taken;
    for (const auto& key : StoredCurrent()) {
        const auto it = settings_.find(key);
        if (it == settings_.end()) continue;
        const auto c = std::find(kComplexities.begin(), kComplexities.end(), it->second.Complexity);
        if (c == kComplexities.end()) continue;
        auto& left = quota[static_cast<size_t>(c - kComplexities.begin())];
        if (left <= 0 || !StartConditionsHold(key)) continue;
        --left;
        taken.push_back(&it->second);
    }
    return taken;
}

bool DailyTasksController::StartConditionsHold(const std::string& key) const {
    const auto it = startConditions_.find(key);
    return GameTaskKeys::AllConditionsMet(it == startConditions_.end() ? nullptr : &it->second);
}

DailyTasksController::Settings DailyTasksController::CollectCandidates(bool excludeUsed) const {
    auto* slot = System();
    Settings candidates;
    for (const auto& [key, setting] : settings_) {
        if (!StartConditionsHold(key)) continue;
        // Without a slot no task counts as used, so nothing is left out.
        if (excludeUsed && slot && !slot->IsNotUsed(kDaily, key)) continue;
        candidates.push_back(&setting);
    }
    return candidates;
}

// Asks for n groups that each offer all three complexities. A draw removes the chosen task's whole
// group, so with fewer complete groups a pool could run dry midway. For n = 3, two complete groups
// and ten Easy tasks in other groups are not enough.
bool DailyTasksController::CanGenerate(const Settings& candidates, int32_t n) {
    if (static_cast<int32_t>(candidates.size()) < n) return false;
    tsl::ordered_map<int32_t, std::array<bool, 3>> groups;
    for (const auto* s : candidates) {
        const auto c = std::find(kComplexities.begin(), kComplexities.end(), s->Complexity);
        auto& seen = groups[s->IdGroup];
        if (c != kComplexities.end()) seen[static_cast<size_t>(c - kComplexities.begin())] = true;
    }
    int32_t complete = 0;
    for (const auto& [group, seen] : groups) {
        if (seen[0] && seen[1] && seen[2]) ++complete;
    }
    return complete >= n;
}

// Tries the unused tasks first. If they are too few, the used list is cleared and the test
// repeated with every task whose conditions hold. When that fails too, the list stays cleared and
// the result is empty.
DailyTasksController::Settings DailyTasksController::GenerateTasks(int32_t n, const Settings& restored) {
    Settings candidates = CollectCandidates(true);
    if (!CanGenerate(candidates, n)) {
        ProgressOperations::ClearUsedQuests();
        candidates = CollectCandidates(false);
        if (!CanGenerate(candidates, n)) {
            Engine::Debug::LogError("[GameTasks] Not generation daily task!!! Возможно стоить перенастроить дейли кветы..");
            return {};
        }
    }
    return PickTasks(candidates, n, restored);
}

DailyTasksController::Settings DailyTasksController::PickTasks(const Settings& candidates, int32_t n,
                                                               const Settings& restored) {
    std::array<Settings, 3> pools;
    for (const auto* s : candidates) {
        // A restored task stays the day's only copy of itself, also when the used list was ignored.
        if (std::find(restored.begin(), restored.end(), s) != restored.end()) continue;
        const auto c = std::find(kComplexities.begin(), kComplexities.end(), s->Complexity);
        if (c != kComplexities.end()) pools[static_cast<size_t>(c - kComplexities.begin())].push_back(s);
    }
    Settings result;
    auto& random = Core::RandomSource::Shared();
    while (static_cast<int32_t>(result.size()) < n) {
        // Goes round Easy, Normal, Hard and stops as soon as n is reached: for n = 5 the order is
        // Easy, Normal, Hard, Easy, Normal.
        for (size_t i = 0; i < kComplexities.size() && static_cast<int32_t>(result.size()) < n; ++i) {
            auto& pool = pools[i];
            // Still possible after CanGenerate, since that test does not take the restored tasks
            // out. The picks made so far are then discarded.
            if (pool.empty()) {
                Engine::Debug::LogError("[GameTasks] complexityQuests[" + EnumText::Name(kComplexities[i]) +
                                        "].Count == 0. Странно и ужастно!");
                return {};
            }
            const auto* chosen = pool[static_cast<size_t>(random.Next(static_cast<int32_t>(pool.size())))];
            result.push_back(chosen);
            // A task drawn on two days running is in both lists, so RebuildDailyTasks would not
            // reset it; it starts anew because of this call.
            GameTaskKeys::ResetStored(KeyOf(*chosen));
            const int32_t group = chosen->IdGroup;
            // Clears the group from all three pools, the chosen task included, so one draw holds
            // at most one task of a group.
            for (auto& p : pools) {
                p.erase(std::remove_if(p.begin(), p.end(), [group](const GameTaskSetting* s) { return s->IdGroup == group; }),
                        p.end());
            }
        }
    }
    return result;
}

std::vector<GameTaskEntry> DailyTasksController::Entries() const {
    auto sorted = entries_;
    // Sorts a copy by the complexity's number; equal ones keep the order in which they were built,
    // and entries_ itself is left alone.
    std::stable_sort(sorted.begin(), sorted.end(), [](const GameTaskEntry& a, const GameTaskEntry& b) {
        return static_cast<int32_t>(a.Task->Complexity()) < static_cast<int32_t>(b.Task->Complexity());
    });
    return sorted;
}

// A null price means that the refresh is free. That holds while the stored refresh day is not
// today, and also when the configured cost is below 1.
ItemParamsPtr DailyTasksController::RefreshPrice() const {
    auto* slot = System();
    if (!config_ || !slot || slot->Record()._lastDayRefreshDailyTask != Today()) return nullptr;
    if (config_->_costRefreshTask < 1) return nullptr;
    return ItemParams::Create(kGems, config_->_costRefreshTask);
}

int64_t DailyTasksController::SecondsUntilNextDay() const {
    // The next UTC midnight of the server clock: the day turns by the server's date, not the device's.
    const int64_t now = ZenithTime::ServerNowSeconds();
    if (now <= 0) return 0;
    // At 90000 the next midnight is 172800, so 82800 seconds remain; exactly at midnight the
    // result is a full day, not 0.
    return (now / kSecondsPerDay + 1) * kSecondsPerDay - now;
}

bool DailyTasksController::RefreshTask(GameTask& task) {
    const auto found = current_.find(task.Key());
    if (found == current_.end()) return false;
    // Keeps the old task alive past its removal from current_ below; the map's own pointer may be
    // the last one.
    const std::shared_ptr<GameTask> old = found->second;
    const ItemParamsPtr price = RefreshPrice();
    auto& inventory = InventoryManager::Instance();
    // Nothing has changed yet at this point, so a price that cannot be paid leaves the task and
    // the used list as they were.
    if (price && (price->ItemType() != ItemType::Currency || inventory.GetCount(*price) < price->Count())) return false;

    auto sameComplexity = [&old](Settings list) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](const GameTaskSetting* s) { return s->Complexity != old->Complexity(); }),
                   list.end());
        return list;
    };
    Settings candidates = sameComplexity(CollectCandidates(true));
    // Leaves out the groups of all current tasks, the replaced one's too, so this first choice
    // brings a group not yet on the list.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [this](const GameTaskSetting* s) {
                                        for (const auto& [key, t] : current_) {
                                            if (t->GroupId() == s->IdGroup) return true;
                                        }
                                        return false;
                                    }),
                     candidates.end());
    auto& sync = ProgressSyncManager::Instance();
    // From here on each way out has to call EndChanges, the early returns included.
    sync.BeginChanges(ProgressOperation::RefreshDailyTask);
    if (candidates.empty()) {
        // Only the current tasks stay used; the reset is kept even when nothing is drawn after it.
        ProgressOperations::ClearUsedQuests();
        candidates = sameComplexity(CollectCandidates(true));
        if (candidates.empty()) {
            sync.EndChanges();
            return false;
        }
    }
    const auto* chosen = candidates[static_cast<size_t>(Core::RandomSource::Shared().Next(static_cast<int32_t>(candidates.size())))];
    std::shared_ptr<GameTask> fresh = GameTaskKeys::MakeTask(*chosen, GameTaskType::Daily);
    if (!fresh) {
        sync.EndChanges();
        return false;
    }
    // Paid only once the new task exists, so a failed draw or creation costs nothing.
    if (price) inventory.Spend(ItemParams::Create(price->Id(), price->Count()), ItemSpendReason::RefreshDailTask);
    fresh->SetActive(true);
    current_[fresh->Key()] = fresh;
    old->SetActive(false);
    old->ResetProgress();
    current_.erase(old->Key());
    if (auto* manager = GameTasksManager::Instance()) manager->UnmarkSeen(old->Key(), true);
    for (auto& entry : entries_) {
        // Replaced in place, so the new task takes over the old one's position and entry state.
        if (entry.Task == old) entry.Task = fresh;
    }
    changed_.Raise();
    Analytics::AnalyticsEvents::SendTaskProgress(Analytics::InhouseAnalytics::Instance(), old->Id(),
                                                 static_cast<int32_t>(old->Complexity()), price ? price->Count() : 0,
                                                 CountOf(old->Rewards(), kQuestTokens), CountOf(old->Rewards(), kCoins),
                                                 old->NeededCount());
    ProgressOperations::RefreshDailyTask(old->Key(), fresh->Key(), Today());
    sync.EndChanges();
    return true;
}

}  // namespace Quillory
