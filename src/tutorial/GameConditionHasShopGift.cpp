/*
 * Searches the daily offers for a gift that is not done, and checks again when the offers are
 * updated.
 */
#include "tutorial/GameConditionHasShopGift.h"

#include "economy/shop/ShopOffersManager.h"
#include "economy/shop/ShopDailyOffersController.h"

namespace Quillory {

bool GameConditionHasShopGift::IsFulfilled() const {
    const auto* daily = ShopOffersManager::Daily();
    if (!daily) return false;
    // One open gift is enough; null entries are skipped, and an empty list gives false.
    for (const auto& gift : daily->Gifts())
        if (gift && !gift->done) return true;
    return false;
}

void GameConditionHasShopGift::StartWatching() {
    StopListening();
    Listen(ShopDailyOffersController::OffersUpdated(), [this] { Check(); });
}

}  // namespace Quillory
