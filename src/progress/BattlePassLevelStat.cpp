/*
 * Caps the battle pass level at the current season's maxLevel, or at 0 when there is no battle
 * pass or season.
 */
#include "progress/BattlePassLevelStat.h"

#include <algorithm>
#include <limits>

#include "progress/IBattlePassQueries.h"
#include "progress/ItemEnvironment.h"

namespace Quillory {

int32_t BattlePassLevelStat::MaxCount() const {
    IBattlePassQueries* battlePass = ItemEnvironment::Current().battlePass;
    auto season = battlePass ? battlePass->CurrentSeason() : std::nullopt;
    return season ? season->maxLevel : 0;
}

}  // namespace Quillory
