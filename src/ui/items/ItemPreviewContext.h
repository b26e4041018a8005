#pragma once
#include <cstdint>

namespace Quillory {

// Which screen asks the character preview pool for a cat.
enum class ItemPreviewContext : int32_t { None = 0, TrophyRoad = 1, BattlePass = 2 };

}  // namespace Quillory
