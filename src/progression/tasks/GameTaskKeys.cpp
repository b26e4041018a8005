/*
 * Holds the steps the task controllers share: forming keys, building a task from its record,
 * comparing and storing lists of current tasks, and testing conditions. Changes to stored progress
 * are handed to ProgressOperations.
 */
#include "progression/tasks/GameTaskKeys.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "progress/sync/ProgressOperations.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskActionTypes.h"
#include "progression/tasks/GameTaskConditionFactory.h"
#include "progression/tasks/GameTaskData.h"

namespace Quillory {

std::string GameTaskKeys::TaskKey(int32_t id, GameTaskType type) {
    return std::to_string(static_cast<int32_t>(type)) + "_" + std::to_string(id);
}

std::unique_ptr<GameTask> GameTaskKeys::MakeTask(const GameTaskSetting& record, GameTaskType type) {
    // Checked before anything is built, so a record whose action cannot be made costs one log line
    // and no half-made task.
    if (!GameTaskActionTypes::Has(record.ActionSettings.Type)) {
        Engine::Debug::LogError("[GameTasks] task " + TaskKey(record._id, type) + " skipped: action type " +
                                EnumText::Name(record.ActionSettings.Type) + " has no class");
        return nullptr;
    }
    GameTaskData data;
    data.type = type;
    data.id = record._id;
    data.actionSettings = record.ActionSettings;
    data.neededCount = record.ActionSettings.NeededCount();
    data.descriptionKey = record.DiscriptionKey;
    data.progressType = GameTaskProgressType::ServerSlot;
    // Shares the record's list, or makes an empty one, so the rewards pointer is not null in a
    // task built here.
    data.rewards = record.Rewards ? record.Rewards : std::make_shared<std::vector<ItemParamsPtr>>();
    data.complexity = record.Complexity;
    data.groupId = record.IdGroup;
    return std::make_unique<GameTask>(std::move(data));
}

void GameTaskKeys::ResetStored(const std::string& taskKey) { ProgressOperations::ResetStoredTask(taskKey); }

bool GameTaskKeys::ListsDiffer(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() != b.size()) return true;
    for (const auto& key : a) {
        if (std::find(b.begin(), b.end(), key) == b.end()) return true;
    }
    // Needed even with equal lengths, because of repeated keys: for {A, A} and {A, B} the first
    // loop finds nothing missing, and only this one notices B. Repeats are not counted, so {A, A,
    // B} and {A, B, B} pass as the same.
    for (const auto& key : b) {
        if (std::find(a.begin(), a.end(), key) == a.end()) return true;
    }
    return false;
}

bool GameTaskKeys::UpdateCurrentTasks(int32_t group, const std::vector<std::string>& oldKeys,
                                      const std::vector<std::string>& newKeys) {
    // A mere change of order returns false and is not stored.
    if (!ListsDiffer(oldKeys, newKeys)) return false;
    ProgressOperations::UpdateCurrentTasks(group, newKeys);
    return true;
}

bool GameTaskKeys::AllConditionsMet(const std::vector<GameTaskConditionSettings>* conditions) {
    if (!conditions) return true;
    for (const auto& c : *conditions) {
        // A kind without a class counts as unmet, so it blocks the whole list.
        if (!GameTaskConditionFactory::IsMet(c)) return false;
    }
    return true;
}

}  // namespace Quillory
