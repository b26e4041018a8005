#pragma once
#include <cstdint>

namespace Quillory::UI {

enum class SlideDotState : int32_t { None = 0, Selected = 1, NotSelected = 2, Locked = 3 };

// One dot of a paged sequence: the page it stands for and how it is drawn.
struct SlideDotData {
    int32_t index = 0;
    SlideDotState state = SlideDotState::None;
};

}  // namespace Quillory::UI
