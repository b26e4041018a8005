/*
 * Defines the display states of a task entry and their text names; GameTaskCollection gives its
 * entries Available, while a default GameTaskEntry starts at None.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "progress/data/EnumText.h"

namespace Quillory {

// How a task window shows one task.
enum class GameTaskEntryState : int32_t { None = 0, Available = 1, Open = 2, Close = 3 };

template <>
struct EnumNames<GameTaskEntryState> {
    // Keep one row per state and the array size equal to the row count.
    static constexpr std::array<std::pair<GameTaskEntryState, std::string_view>, 4> values{{
        {GameTaskEntryState::None, "None"},
        {GameTaskEntryState::Available, "Available"},
        {GameTaskEntryState::Open, "Open"},
        {GameTaskEntryState::Close, "Close"},
    }};
};

}  // namespace Quillory
