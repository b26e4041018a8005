/*
 * Works out what one reward cell shows and passes a press on to the manager. ShowCell resets the
 * cell and derives its flags from the track, premium and taken state; U_GiveReward updates them
 * after a successful take.
 */
#include "progression/battlepass/BattlePassRewardCellUi.h"

#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

void BattlePassRewardCellUi::ShowCell(int32_t cellLevel, const std::vector<ItemParamsPtr>& rewards, TypeReward cellTrack,
                                      bool open) {
    // Cells are reused, so old flags are cleared before any early return. The pressable flag is
    // not touched here.
    freeContainer = paidContainer = lockContainer = issuedContainer = notIssuedContainer = glow = false;
    item.reset();
    alpha = kNormalAlpha;
    level = cellLevel;
    track = cellTrack;
    if (rewards.empty() || !rewards.front()) return;
    item = rewards.front();
    freeContainer = track == TypeReward::Free;
    paidContainer = track == TypeReward::Paid;
    auto* manager = BattlePassManager::Instance();
    const bool premium = manager && manager->HasPremium();
    // Premium opens both tracks whatever open says; without it only an open free cell is
    // reachable.
    const bool reachable = (track == TypeReward::Free && open) || premium;
    if (!reachable) {
        lockContainer = true;
        return;
    }
    const bool taken = manager && manager->IsRewardTaken(level, track);
    const int32_t current = manager ? manager->Level() : 0;
    alpha = taken ? kTakenAlpha : kNormalAlpha;
    issuedContainer = taken;
    // At level 5, untaken cells 1 to 5 are marked as waiting, while cell 6 only glows.
    notIssuedContainer = !taken && current >= level;
    glow = !taken;
}

ItemParamsPtr BattlePassRewardCellUi::U_GiveReward() {
    auto* manager = BattlePassManager::Instance();
    if (!manager || !pressable) return nullptr;
    auto reward = manager->TakeReward(level, track);
    if (!reward) return nullptr;
    alpha = kTakenAlpha;
    issuedContainer = true;
    notIssuedContainer = false;
    glow = false;
    return reward;
}

}  // namespace Quillory
