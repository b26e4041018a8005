#pragma once
#include <cstdint>

namespace Quillory {

// The kind of choice a progress-choice window shows.
enum class ProgressChoise : int32_t { None = 0, Social = 1, Game = 2, All = 3, AllWithWarning = 4 };

}  // namespace Quillory
