#pragma once
#include <cstdint>
#include <vector>

#include "progression/tasks/GameTaskSetting.h"

namespace Quillory {

// The story tasks, in the order the player does them ("qs" of the quests document).
struct StoryQuestsConfig {
    int32_t _countTaskInMoment = 0;            // "qm"
    std::vector<GameTaskSetting> TaskSettings;  // "qs"
};

}  // namespace Quillory
