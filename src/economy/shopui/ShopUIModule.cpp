#include "economy/shopui/ShopUIModule.h"

#include "economy/shopui/BigOfferView.h"
#include "economy/shopui/DailyOffersTimer.h"
#include "economy/shopui/OfferBannerWindow.h"
#include "economy/shopui/OfferLobbySlotView.h"
#include "economy/shopui/OfferLobbySlotsViewsController.h"
#include "economy/shopui/OfferProductPointView.h"
#include "economy/shopui/OfferTimer.h"
#include "economy/shopui/OfferView.h"
#include "economy/shopui/ShopBigOfferView.h"
#include "economy/shopui/ShopSmallOfferView.h"
#include "economy/shopui/ShopUI.h"

namespace Quillory {

void ShopUIModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    ShopUI::Register(registry);
    OfferView::Register(registry);
    BigOfferView::Register(registry);
    ShopBigOfferView::Register(registry);
    ShopSmallOfferView::Register(registry);
    OfferProductPointView::Register(registry);
    OfferTimer::Register(registry);
    DailyOffersTimer::Register(registry);
    OfferLobbySlotView::Register(registry);
    OfferBannerWindow::Register(registry);
    OfferLobbySlotsViewsController::Register(registry);
}

}  // namespace Quillory
