/*
 * Reports whether any cat can be upgraded and re-checks only on gains of two item ids; an event
 * without an item is ignored.
 */
#include "tutorial/GameConditionCanUpgradeAnyCat.h"

#include "ui/markers/CatNewMarkers.h"
#include "progress/inventory/InventoryManager.h"

namespace Quillory {

bool GameConditionCanUpgradeAnyCat::IsFulfilled() const {
    return Markers::CatNewMarkers::CanUpgradeAnyCat(false);
}

void GameConditionCanUpgradeAnyCat::StartWatching() {
    // Called before Listen so that repeated calls do not pile up listeners.
    StopListening();
    Listen(InventoryManager::Instance().ItemObtained, [this](const std::shared_ptr<InventoryItem>&, const ItemParamsPtr& item) {
        if (item && (item->Id() == kCoins || item->Id() == kCatCards)) Check();
    });
}

}  // namespace Quillory
