/*
 * Reads the rank cap from the current environment's ranks config on each call, uncached here.
 */
#include "progress/CatRankStat.h"

#include <algorithm>
#include <limits>

#include "progress/CharactersRanksConfig.h"
#include "progress/ItemEnvironment.h"

namespace Quillory {

int32_t CatRankStat::MaxCount() const { return ItemEnvironment::Current().CharactersRanks()->maxRank; }

}  // namespace Quillory
