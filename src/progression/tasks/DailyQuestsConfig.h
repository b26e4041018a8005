#pragma once
#include <cstdint>
#include <vector>

#include "progression/tasks/GameTaskSetting.h"

namespace Quillory {

// The pool of daily tasks ("qd" of the quests document).
struct DailyQuestsConfig {
    int32_t _countTasksInDay = 0;               // "qd"
    int32_t _costRefreshTask = 0;               // "cq"
    std::vector<GameTaskSetting> TaskSettings;  // "qs"
};

}  // namespace Quillory
