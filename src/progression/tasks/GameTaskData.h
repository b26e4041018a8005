/*
 * Carries one task's definition from the settings record to the GameTask, which
 * GameTaskKeys::MakeTask builds from it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "progress/catalog/ItemParams.h"
#include "progression/tasks/GameTaskActionSettings.h"
#include "progression/tasks/GameTaskComplexity.h"
#include "progression/tasks/GameTaskProgressType.h"
#include "progression/tasks/GameTaskType.h"

namespace Quillory {

// The run-time definition of one task.
struct GameTaskData {
    GameTaskType type = GameTaskType::None;
    GameTaskComplexity complexity = GameTaskComplexity::None;
    // Not enough to name a task by itself: the task key joins it to the type.
    int32_t id = 0;
    GameTaskActionSettings actionSettings;
    // Picks the store in GameTaskProgressFactory; None gets the in-object one.
    GameTaskProgressType progressType = GameTaskProgressType::None;
    // The record's own list, not a copy.
    std::shared_ptr<std::vector<ItemParamsPtr>> rewards = std::make_shared<std::vector<ItemParamsPtr>>();
    std::string descriptionKey;
    int32_t groupId = 0;
    // Held apart from actionSettings, so SetNeededCount changes the target without altering the
    // settings.
    int32_t neededCount = 0;

    void SetNeededCount(int32_t v) { neededCount = v; }
};

}  // namespace Quillory
