/*
 * Defines the difficulty classes by fixed numbers and pairs each with its text name;
 * GameTaskSetting::FromJson casts the stored number straight to this enum, so renumbering changes
 * what existing records mean.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "progress/data/EnumText.h"

namespace Quillory {

// The difficulty class the daily tasks are drawn by.
enum class GameTaskComplexity : int32_t { None = 0, Easy = 1, Normal = 2, Hard = 3 };

template <>
struct EnumNames<GameTaskComplexity> {
    // A new class needs a row here and a larger array size.
    static constexpr std::array<std::pair<GameTaskComplexity, std::string_view>, 4> values{{
        {GameTaskComplexity::None, "None"},
        {GameTaskComplexity::Easy, "Easy"},
        {GameTaskComplexity::Normal, "Normal"},
        {GameTaskComplexity::Hard, "Hard"},
    }};
};

}  // namespace Quillory
