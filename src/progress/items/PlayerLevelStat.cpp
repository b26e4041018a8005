/*
 * Limits the player's level to maxLevel of the current world's player leveling record, looked up
 * on each call.
 */
#include "progress/items/PlayerLevelStat.h"

#include <algorithm>
#include <limits>

#include "progress/config/PlayerLevelingBalance.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

int32_t PlayerLevelStat::MaxCount() const { return ItemEnvironment::Current().PlayerLeveling()->maxLevel; }

}  // namespace Quillory
