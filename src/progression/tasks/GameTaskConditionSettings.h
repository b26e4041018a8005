#pragma once
#include <cstdint>

#include "progression/tasks/GameTaskConditionType.h"

namespace Quillory {

// One start or offer condition of a task: its kind and one integer.
struct GameTaskConditionSettings {
    GameTaskConditionType type = GameTaskConditionType::none;
    int32_t value = 0;

    bool operator==(const GameTaskConditionSettings&) const = default;
};

}  // namespace Quillory
