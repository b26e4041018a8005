/*
 * Reads the limit from the current season on each call, so it changes with the season; missing
 * queries count as no season.
 */
#include "progress/items/BattlePassLevelStat.h"

#include <algorithm>
#include <limits>

#include "progress/items/IBattlePassQueries.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

int32_t BattlePassLevelStat::MaxCount() const {
    IBattlePassQueries* battlePass = ItemEnvironment::Current().battlePass;
    auto season = battlePass ? battlePass->CurrentSeason() : std::nullopt;
    return season ? season->maxLevel : 0;
}

}  // namespace Quillory
