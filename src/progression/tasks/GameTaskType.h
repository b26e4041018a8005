#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "progress/data/EnumText.h"

namespace Quillory {

// The group a task belongs to; its number starts the task key.
enum class GameTaskType : int32_t { None = 0, BattlePass = 1, Daily = 2, Story = 3 };

template <>
struct EnumNames<GameTaskType> {
    static constexpr std::array<std::pair<GameTaskType, std::string_view>, 4> values{{
        {GameTaskType::None, "None"},
        {GameTaskType::BattlePass, "BattlePass"},
        {GameTaskType::Daily, "Daily"},
        {GameTaskType::Story, "Story"},
    }};
};

}  // namespace Quillory
