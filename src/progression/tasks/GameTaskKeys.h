#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progression/tasks/GameTaskConditionSettings.h"
#include "progression/tasks/GameTaskSetting.h"
#include "progression/tasks/GameTaskType.h"

namespace Quillory {

class GameTask;

// Task keys and the operations the task controllers share.
class GameTaskKeys {
public:
    // "{type number}_{id}": daily task 40 is 2_40.
    static std::string TaskKey(int32_t id, GameTaskType type);
    // None, logged, when the record's action type has no class.
    static std::unique_ptr<GameTask> MakeTask(const GameTaskSetting& record, GameTaskType type);
    // Everything stored for one task, in one GameTaskReset batch: pending changes sent first.
    static void ResetStored(const std::string& taskKey);
    // Different lengths, or a key of one missing from the other; order does not matter.
    static bool ListsDiffer(const std::vector<std::string>& a, const std::vector<std::string>& b);
    // Stores the new list as the group's current tasks when it differs from the old one.
    static bool UpdateCurrentTasks(int32_t group, const std::vector<std::string>& oldKeys,
                                   const std::vector<std::string>& newKeys);
    // True for no list; otherwise every condition met, the first unmet one ending the test.
    static bool AllConditionsMet(const std::vector<GameTaskConditionSettings>* conditions);
};

}  // namespace Quillory
