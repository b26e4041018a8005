/*
 * Adds one progress when a purchased offer carries the daily gift's tag; other purchases and null
 * offers are passed over.
 */
#include "progression/tasks/GameTaskActionTakeShopGift.h"

#include "economy/shop/ShopDailyOffersController.h"
#include "economy/shop/ShopOffersManager.h"

namespace Quillory {

void GameTaskActionTakeShopGift::Subscribe() {
    Listen(ShopOffersManager::S().OfferPurchased, [this](const ShopOffersManager::OfferPtr& offer) {
        if (offer && offer->Tag() == ShopDailyOffersController::kGiftTag) AddProgress(1);
    });
}

}  // namespace Quillory
