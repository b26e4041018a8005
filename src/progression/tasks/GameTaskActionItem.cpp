/*
 * Turns inventory changes into progress. A change is either the item itself or, for the statistic
 * types, a statistic whose owner is the item of interest. StatisticOf tells which by the action
 * type, and OnItemChanged then runs the same filters on the resulting item.
 */
#include "progression/tasks/GameTaskActionItem.h"

#include "progress/inventory/InventoryManager.h"

namespace Quillory {

void GameTaskActionItem::Subscribe() {
    Listen(InventoryManager::Instance().ItemChanged, [this](const ItemParamsPtr& changed) { OnItemChanged(changed); });
}

std::optional<int32_t> GameTaskActionItem::StatisticOf(GameTaskActionType type) {
    using T = GameTaskActionType;
    switch (type) {
        case T::ObtainItem: return std::nullopt;
        case T::UpgradeLevelItem:
        case T::ReachLevelItem: return 1003;
        case T::UpgradeRankItem:
        case T::ReachRankItem: return 2003;
        case T::UpgradeСupsItem:
        case T::ReachСupsItem: return 3003;
        case T::UpgradeCatLevelItem:
        case T::ReachCatLevelItem: return 6003;
        case T::UpgradeCatСupsItem:
        case T::ReachCatСupsItem: return 7003;
        default: return -1;
    }
}

void GameTaskActionItem::OnItemChanged(const ItemParamsPtr& changed) {
    if (!changed) return;
    const auto statistic = StatisticOf(settings_.Type);
    ItemParamsPtr item = changed;
    if (statistic) {
        if (changed->Id() != *statistic) return;
        // For ReachLevelItem, a change of id 1003 with count 2 owned by item 50 becomes item 50
        // with count 2, so the filters below see the owner.
        item = ItemParams::Create(changed->Owner(), changed->Count());
    }
    if (static_cast<int32_t>(settings_.ItemType) >= 1 && item->ItemType() != settings_.ItemType) return;
    if (settings_.ItemIndex() > 0 && item->Id() != settings_.ItemIndex()) return;
    // A count of 0 or below still adds 1.
    AddProgress(item->Count() < 1 ? 1 : item->Count());
}

}  // namespace Quillory
