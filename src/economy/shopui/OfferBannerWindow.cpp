/*
 * Opens and closes the banner by switching its game object on and off, and chooses its style.
 * Show() notes whether the entry has a style before the base view shows the record, because
 * Style() reads that note. Hide() raises Closed so that listeners learn of the closing.
 */
#include "economy/shopui/OfferBannerWindow.h"

#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/OfferBannerEntry.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void OfferBannerWindow::Awake() {
    OfferView::Awake();
    if (UI::SpendCurrencyButton* button = buyButton.Get()) {
        button->AddNotEnoughHandler([self = Engine::Ref<OfferBannerWindow>(this)] {
            if (auto* w = self.Get()) w->Hide();
        }).Detach();
    }
}

void OfferBannerWindow::Show(const OfferBannerEntry* entry, const std::shared_ptr<ShopOfferRecord>& record) {
    hasStyle_ = entry && !entry->styleId.empty();
    gameObject()->SetActive(true);
    OfferView::Show(record);
}

void OfferBannerWindow::Hide() {
    gameObject()->SetActive(false);
    // Raised after the object is switched off, so handlers already see IsOpen() as false.
    Closed.Raise();
}

const UIStyleSystem::UIStyle* OfferBannerWindow::Style() const {
    const auto offer = Offer();
    if (!hasStyle_ || !offer) return nullptr;
    const auto* table = ShopOffersManager::BannerStyles();
    // The entry's style id only turns styling on; the style itself is looked up by the offer's own
    // StyleId().
    return table ? table->Find(offer->StyleId()) : nullptr;
}

void OfferBannerWindow::Register(Engine::ComponentRegistry& registry) {
    // A pointer to an inherited member has the base class's type, so it is cast to make RefList
    // work on OfferBannerWindow.
    BindFields(registry.Register<OfferBannerWindow>("OfferBannerWindow"))
        .Setter("productsPoints", UI::RefList(static_cast<std::vector<Engine::Ref<OfferProductPointView>> OfferBannerWindow::*>(
                                      &BigOfferView::productsPoints)));
}

}  // namespace Quillory
