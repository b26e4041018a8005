/*
 * Reads the level cap from the current environment's leveling config on each call, uncached here.
 */
#include "progress/CatLevelStat.h"

#include <algorithm>
#include <limits>

#include "progress/CharactersLevelingConfig.h"
#include "progress/ItemEnvironment.h"

namespace Quillory {

int32_t CatLevelStat::MaxCount() const { return ItemEnvironment::Current().CharactersLeveling()->maxLevel; }

}  // namespace Quillory
