/*
 * Adds progress from two sources: cat level changes in the inventory and the closing of the cat
 * window.
 */
#include "progression/tasks/GameTaskActionTryUpgradeCat.h"

#include "lobby/characters/CatUpgradeWindow.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"

namespace Quillory {

void GameTaskActionTryUpgradeCat::Subscribe() {
    Listen(InventoryManager::Instance().ItemChanged, [this](const ItemParamsPtr& changed) {
        // 6003 is the statistic GameTaskActionItem follows for cat levels; its count is added, so
        // a change of 2 adds 2.
        if (changed && changed->Id() == 6003) AddProgress(changed->Count());
    });
    Keep(Lobby::CatUpgradeWindow::AddClosedHandler([this](int32_t catId) {
        const auto cat = InventoryManager::Instance().Find<CatItem>(ItemParams::Create(catId));
        if (cat && cat->CanUpgrade()) AddProgress(1);
    }));
}

}  // namespace Quillory
