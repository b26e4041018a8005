#pragma once
#include <cstdint>
#include <optional>

#include "progress/catalog/ItemParams.h"
#include "progression/battlepass/BattlePassRewardCellUi.h"
#include "progression/battlepass/BattlePassSeasonConfig.h"

namespace Quillory {

// One row of the level list, as state: the level, its lock marks, its two cells and the one-level
// purchase or the countdown to the next time unlock.
class BattlePassLevelRewardUi {
public:
    std::optional<BattlePassLevelEntry> entry;
    bool headerRow = false;
    bool contentRow = false;
    int32_t levelLabel = 0;
    bool levelDefaultContainer = false;
    bool levelLockContainer = false;
    bool lockContainer = false;
    bool cellsContainer = false;
    BattlePassRewardCellUi freeRewardCell;
    BattlePassRewardCellUi paidRewardCell;
    bool splitBuyContainer = false;
    ItemParamsPtr buyPrice;  // the spend button's price while the purchase is shown
    bool splitLockContainer = false;
    int64_t lockTimerSeconds = 0;  // the countdown started on the lock mark

    void UpdateContent(const BattlePassLevelEntry& shown);
    // The spend button paid: one level bought.
    bool BuyLevel();
    // The countdown ran out.
    void OnLockTimerEnded() { splitLockContainer = false; }
};

}  // namespace Quillory
