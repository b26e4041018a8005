/*
 * Limits a cat's level to maxLevel of the current world's leveling record, looked up on each call.
 */
#include "progress/items/CatLevelStat.h"

#include <algorithm>
#include <limits>

#include "progress/config/CharactersLevelingConfig.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

int32_t CatLevelStat::MaxCount() const { return ItemEnvironment::Current().CharactersLeveling()->maxLevel; }

}  // namespace Quillory
