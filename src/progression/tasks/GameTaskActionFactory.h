#pragma once
#include <vector>

#include "progression/tasks/GameTaskActionSettings.h"
#include "progression/tasks/GameTaskConditionSettings.h"

namespace Quillory {

// The start conditions a task's action settings imply: the mode it needs and the item it names.
class GameTaskActionFactory {
public:
    // Always a new list; empty for a type without a builder.
    static std::vector<GameTaskConditionSettings> Create(const GameTaskActionSettings& settings);
};

}  // namespace Quillory
