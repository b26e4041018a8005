/*
 * Derives a row's state in one pass from its entry, the manager's level and the server time, and
 * buys the next level through the manager.
 */
#include "progression/battlepass/BattlePassLevelRewardUi.h"

#include "net/ZenithTime.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

void BattlePassLevelRewardUi::UpdateContent(const BattlePassLevelEntry& shown) {
    entry = shown;
    headerRow = shown.level == -1;
    contentRow = !headerRow;
    if (headerRow) return;
    auto* manager = BattlePassManager::Instance();
    const int32_t level = manager ? manager->Level() : 0;
    levelLabel = shown.level;
    levelDefaultContainer = level >= shown.level;
    levelLockContainer = lockContainer = level < shown.level;
    const int64_t now = ZenithTime::ServerNowSeconds();
    // Open by time or by level; now > 0 keeps an unknown server time from opening the cells.
    // Pressing is stricter and needs the level itself.
    const bool open = (now > 0 && now >= shown.unlockTime) || level >= shown.level;
    cellsContainer = !shown.freeRewards.empty() && !shown.paidRewards.empty();
    if (cellsContainer) {
        freeRewardCell.ShowCell(shown.level, shown.freeRewards, TypeReward::Free, open);
        paidRewardCell.ShowCell(shown.level, shown.paidRewards, TypeReward::Paid, open);
        freeRewardCell.pressable = paidRewardCell.pressable = level >= shown.level;
    }
    splitBuyContainer = splitLockContainer = false;
    buyPrice.reset();
    lockTimerSeconds = 0;
    // Purchase and countdown belong to one row, the next level: at level 4 that is row 5. It is
    // for sale with premium or once UnlockedLevel() is at least 5; otherwise it counts down to its
    // unlock time.
    if (!manager || level >= manager->MaxLevel() || shown.level != level + 1) return;
    if (manager->HasPremium() || manager->UnlockedLevel() > level) {
        splitBuyContainer = true;
        buyPrice = manager->LevelsGemPrice(1);
    } else {
        splitLockContainer = true;
        lockTimerSeconds = shown.unlockTime - now;
        if (lockTimerSeconds <= 0) OnLockTimerEnded();
    }
}

bool BattlePassLevelRewardUi::BuyLevel() {
    auto* manager = BattlePassManager::Instance();
    return splitBuyContainer && manager && manager->BuyLevels(1);
}

}  // namespace Quillory
