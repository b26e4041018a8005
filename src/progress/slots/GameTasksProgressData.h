#pragma once
#include <map>
#include <string>

#include <tsl/ordered_map.h>

#include "progress/slots/GameTaskSaveData.h"

namespace Quillory {

// Every task's saved state and the changes not yet reported, by task id.
struct GameTasksProgressData {
    tsl::ordered_map<std::string, GameTaskSaveData> TaskProgresses;
    tsl::ordered_map<std::string, tsl::ordered_map<std::string, int32_t>> pendingChanges;
};

}  // namespace Quillory
