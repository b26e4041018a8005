/*
 * Limits a cat's rank to maxRank of the current world's ranks record, looked up on each call.
 */
#include "progress/items/CatRankStat.h"

#include <algorithm>
#include <limits>

#include "progress/config/CharactersRanksConfig.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

int32_t CatRankStat::MaxCount() const { return ItemEnvironment::Current().CharactersRanks()->maxRank; }

}  // namespace Quillory
