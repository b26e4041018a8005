/*
 * Defines the condition kinds and their text names; GameTaskConditionFactory picks the class by
 * these values, and GameTaskCondition::ToString prints the names.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "progress/data/EnumText.h"

namespace Quillory {

enum class GameTaskConditionType : int32_t { none = 0, Test = 1, OpenGameMode = 2, HasItem = 3 };

template <>
struct EnumNames<GameTaskConditionType> {
    // The array size has to grow with the rows: one row too many does not compile.
    static constexpr std::array<std::pair<GameTaskConditionType, std::string_view>, 4> values{{
        {GameTaskConditionType::none, "none"},
        {GameTaskConditionType::Test, "Test"},
        {GameTaskConditionType::OpenGameMode, "OpenGameMode"},
        {GameTaskConditionType::HasItem, "HasItem"},
    }};
};

}  // namespace Quillory
