/*
 * Adds a season condition to the base class's rule; missing queries or no current season refuse
 * the item.
 */
#include "progress/items/BattlePassItem.h"

#include "progress/items/IBattlePassQueries.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

bool BattlePassItem::CanAdd() const {
    if (!ItemSubclassBase::CanAdd()) return false;
    IBattlePassQueries* battlePass = ItemEnvironment::Current().battlePass;
    if (!battlePass) return false;
    const int64_t now = battlePass->ServerTimeSeconds();
    if (now <= 0) return false;
    auto season = battlePass->CurrentSeason();
    // The starting second itself counts: now equal to startTime passes.
    return season && now >= season->startTime;
}

}  // namespace Quillory
