/*
 * Manages which tasks each group is showing and which it has already used, along with gift state,
 * settings and stored value lists. Giving out tasks goes through MarkUsed, so the used list serves
 * as the memory that prevents repeats until ClearUsedTasks trims it. Most mutators return whether
 * they did their work, and false generally means the request was refused or had nothing to change.
 * Everything sits in one record that ApplyDictionary replaces on load.
 */
#include "progress/slots/GameTasksSystemSlot.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace Quillory {

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

GameTasksSystemSlot::Ids GameTasksSystemSlot::GetUsedTasks(int32_t group) const {
    const auto it = r_.UsedTasks.find(group);
    return it == r_.UsedTasks.end() ? Ids() : it->second;
}

GameTasksSystemSlot::Ids GameTasksSystemSlot::GetCurrentTasks(int32_t group) const {
    const auto it = r_.CurrentTasks.find(group);
    return it == r_.CurrentTasks.end() ? Ids() : it->second;
}

bool GameTasksSystemSlot::SetLastDayGenerateDailyTasks(int32_t day) {
    // Days below 1 are refused, so the initial -1 cannot be restored through this method.
    if (day < 1 || day == r_._lastDayGenerateDailyTasks) return false;
    r_._lastDayGenerateDailyTasks = day;
    return true;
}

// A group without a used list counts as having used nothing.
bool GameTasksSystemSlot::IsNotUsed(int32_t group, const std::string& id) const {
    const auto it = r_.UsedTasks.find(group);
    return it == r_.UsedTasks.end() || !Holds(it->second, id);
}

bool GameTasksSystemSlot::MarkUsed(int32_t group, const std::string& id) {
    if (!IsNotUsed(group, id)) return false;
    r_.UsedTasks[group].push_back(id);
    return true;
}

// True means the id had been used in the group, even if it was not among the current tasks.
bool GameTasksSystemSlot::RemoveUsedFromCurrent(int32_t group, const std::string& id) {
    if (IsNotUsed(group, id)) return false;
    if (auto it = r_.CurrentTasks.find(group); it != r_.CurrentTasks.end()) {
        auto& ids = it.value();
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    return true;
}

bool GameTasksSystemSlot::SetCurrentTasks(int32_t group, const Ids& ids) {
    if (ids.empty()) return false;
    bool any = false;
    // MarkUsed stands left of || so that it runs for every id; the other way round, the first
    // success would short-circuit the rest.
    for (const auto& id : ids) any = MarkUsed(group, id) || any;
    // A set made up entirely of used ids is refused. With used [a], the set [a, b] is accepted
    // because b is new, and the current list becomes [a, b] in full.
    if (!any) return false;
    r_.CurrentTasks[group] = ids;
    return true;
}

bool GameTasksSystemSlot::ReplaceCurrentTask(const std::string& oldId, const std::string& newId, int32_t group) {
    if (oldId.empty() || newId.empty()) return false;
    if (!RemoveUsedFromCurrent(group, oldId)) return false;
    if (!MarkUsed(group, newId)) return false;
    // The new task goes to the end, not into the old one's place: current [a, b] with a replaced
    // by c gives [b, c]. The old id stays in the used list.
    r_.CurrentTasks[group].push_back(newId);
    return true;
}

bool GameTasksSystemSlot::RefreshDailyTask(const std::string& oldId, const std::string& newId, int32_t day) {
    if (!ReplaceCurrentTask(oldId, newId, kDailyGroup)) return false;
    // The day is recorded after a successful swap, so a refused one does not count as a refresh.
    r_._lastDayRefreshDailyTask = day;
    return true;
}

bool GameTasksSystemSlot::ClearUsedTasks(int32_t group) {
    auto used = r_.UsedTasks.find(group);
    if (used == r_.UsedTasks.end()) return false;
    used.value().clear();
    if (const auto current = r_.CurrentTasks.find(group); current != r_.CurrentTasks.end()) {
        // Tasks still on show must stay marked as used. Used [a, b, c, d] with current [c, d]
        // shrinks to [c, d], freeing a and b to be given out again.
        used.value().insert(used.value().end(), current->second.begin(), current->second.end());
    }
    return true;
}

bool GameTasksSystemSlot::ResetDailyGifts() {
    // Already in the initial state, so there is nothing to reset. The bonus gift index is not part
    // of this reset.
    if (r_._lastDayGenerateDailyGifts == -1 && r_._lastIndexGenerateDailyGifts == -1 &&
        r_._lastTimeOpenedDailyGifts == -1 && r_._lastIndexOpenedDailyGifts == 0) {
        return false;
    }
    r_._lastDayGenerateDailyGifts = -1;
    r_._lastIndexGenerateDailyGifts = -1;
    r_._lastTimeOpenedDailyGifts = -1;
    r_._lastIndexOpenedDailyGifts = 0;
    return true;
}

std::optional<Engine::Json> GameTasksSystemSlot::GetSetting(const std::string& key) const {
    const auto it = r_.SettingsTasks.find(key);
    if (it == r_.SettingsTasks.end()) return std::nullopt;
    return it->second;
}

// An empty optional deletes the setting, and the result then tells whether one existed. Storing a
// value returns true even if it equals the old one.
bool GameTasksSystemSlot::SetSetting(const std::string& key, const std::optional<Engine::Json>& value) {
    if (value) {
        r_.SettingsTasks.insert_or_assign(key, *value);
        return true;
    }
    return r_.SettingsTasks.erase(key) > 0;
}

std::optional<std::vector<Engine::Json>> GameTasksSystemSlot::GetStorageValues(const std::string& key) const {
    const auto it = r_.StorageTasks.find(key);
    if (it == r_.StorageTasks.end()) return std::nullopt;
    return it->second;
}

bool GameTasksSystemSlot::AddStorageValue(const std::string& key, const Engine::Json& value) {
    auto& list = r_.StorageTasks[key];
    // Values are compared as JSON, and each list holds a value at most once. A list just created
    // by the lookup is empty, so it always receives the value.
    if (std::find(list.begin(), list.end(), value) != list.end()) return false;
    list.push_back(value);
    return true;
}

bool GameTasksSystemSlot::RemoveStorageValue(const std::string& key, const Engine::Json& value) {
    auto it = r_.StorageTasks.find(key);
    if (it == r_.StorageTasks.end()) return false;
    auto& list = it.value();
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return false;
    list.erase(found);
    // Drops the key with its last value, so GetStorageValues reports no list rather than an empty
    // one.
    if (list.empty()) r_.StorageTasks.erase(key);
    return true;
}

void GameTasksSystemSlot::ApplyDictionary(const Engine::Json& dictionary) {
    if (dictionary.is_null()) return;
    try {
        // An exception from the converter skips the assignment, and the previous record stays in
        // use.
        r_ = converter_.FromSystemTree(dictionary);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Exception in quests slot parse data: {0}", e.what()));
    }
}

}  // namespace Quillory
