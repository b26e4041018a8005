#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"

namespace Quillory {

// Which tasks are current and used per task group, the task system's settings and value storages,
// and the days and indexes of the last generations.
struct GameTasksSystemData {
    tsl::ordered_map<int32_t, std::vector<std::string>> UsedTasks;
    tsl::ordered_map<int32_t, std::vector<std::string>> CurrentTasks;
    tsl::ordered_map<std::string, std::vector<Engine::Json>> StorageTasks;
    tsl::ordered_map<std::string, Engine::Json> SettingsTasks;
    int32_t _lastDayGenerateDailyTasks = -1;
    int32_t _lastDayRefreshDailyTask = -1;
    int32_t _lastIndexGenerateDailyGifts = -1;
    int32_t _lastDayGenerateDailyGifts = -1;
    int32_t _lastTimeOpenedDailyGifts = -1;
    int32_t _lastIndexOpenedDailyGifts = 0;
    int32_t _lastIndexGenerateBonusGifts = -1;
};

}  // namespace Quillory
