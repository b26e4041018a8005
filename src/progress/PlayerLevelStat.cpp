/*
 * Reads the player's level cap from the current environment's leveling balance on each call,
 * uncached here.
 */
#include "progress/PlayerLevelStat.h"

#include <algorithm>
#include <limits>

#include "progress/PlayerLevelingBalance.h"
#include "progress/ItemEnvironment.h"

namespace Quillory {

int32_t PlayerLevelStat::MaxCount() const { return ItemEnvironment::Current().PlayerLeveling()->maxLevel; }

}  // namespace Quillory
