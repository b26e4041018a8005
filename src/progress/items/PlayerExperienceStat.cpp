/*
 * Adds up the experience of the level rows in 64 bits, then clamps to int32: rows of 100, 250 and
 * 400 give 750, and no rows give 0.
 */
#include "progress/items/PlayerExperienceStat.h"

#include <algorithm>
#include <limits>

#include "progress/config/PlayerLevelingBalance.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

int32_t PlayerExperienceStat::MaxCount() const {
    int64_t sum = 0;
    for (const auto& [level, row] : ItemEnvironment::Current().PlayerLeveling()->levels.parameters) sum += row.exp;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace Quillory
