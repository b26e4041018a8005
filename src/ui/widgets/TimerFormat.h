/*
 * Selects how TimerUi::FormatSeconds turns a number of seconds into text.
 */
#pragma once
#include <cstdint>

namespace Quillory::UI {

enum class TimerFormat : int32_t { none = 0, X_hour_Y_min = 1, HH_MM_SS = 2, day_or_hour_or_min_or_sec = 3 };

}  // namespace Quillory::UI
