#pragma once
#include <cstdint>
#include <vector>

#include "progression/tasks/GameTaskSetting.h"

namespace Quillory {

// The battle-pass tasks, one list per refresh period ("qbp" of the quests document).
struct BattlePassQuestsConfig {
    int32_t _timeRefreshQuests = 0;                          // "tr"
    std::vector<std::vector<GameTaskSetting>> TaskSettings;  // "qs"
};

}  // namespace Quillory
