#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "progress/data/EnumText.h"

namespace Quillory {

// Where a task keeps its points and marks: in the object only, or in the synchronised progress.
enum class GameTaskProgressType : int32_t { None = 0, LocalFields = 1, ServerSlot = 2 };

template <>
struct EnumNames<GameTaskProgressType> {
    static constexpr std::array<std::pair<GameTaskProgressType, std::string_view>, 3> values{{
        {GameTaskProgressType::None, "None"},
        {GameTaskProgressType::LocalFields, "LocalFields"},
        {GameTaskProgressType::ServerSlot, "ServerSlot"},
    }};
};

}  // namespace Quillory
