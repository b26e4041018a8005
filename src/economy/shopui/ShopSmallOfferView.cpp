/*
 * Fills a small shop view from the first product of its offer. OfferView::Show calls ShowProducts
 * after setting the price, and the product's item decides between two layouts: a card for a cat,
 * or a plain icon with a count. Each layout also hides the labels of the other, because one view
 * is shown repeatedly. The record's done flag then switches the obtained state.
 */
#include "economy/shopui/ShopSmallOfferView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"

namespace Quillory {

void ShopSmallOfferView::ShowProducts() {
    const auto record = Record();
    const auto offer = Offer();
    if (!record || !offer || offer->ProductsList().empty()) return;
    if (UI::SpendCurrencyButton* button = buyButton.Get()) button->SetObtained(record->done);
    const auto& product = offer->ProductsList().front();
    const auto item = product ? product->Item() : nullptr;
    // A card needs a positive owner id to look up its cat; without one it is shown like an
    // ordinary item.
    const bool catCard = item && item->ItemType() == ItemType::CatCard && item->Owner() > 0;
    if (catCard) {
        // The cat may be absent from the inventory: the product's icon then stands in and the
        // progress reads "0/0".
        auto cat = InventoryManager::Instance().GetById<CatItem>(item->Owner());
        if (Gui::UITexture* t = offerTexture.Get()) {
            t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{cat ? cat->Icon() : product->Icon(), 0, 0}));
        }
        if (Gui::Label* l = countLabel.Get()) l->gameObject()->SetActive(false);
        // For 5 offered cards and a cat holding 3 of 10, the labels read "+5" and "3/10"; the
        // offered cards aren't added to the progress.
        if (Gui::Label* l = profitLabel.Get()) {
            l->gameObject()->SetActive(true);
            l->SetText("+" + std::to_string(item->Count()));
        }
        if (Gui::Label* l = catCardsCountLabel.Get()) {
            l->gameObject()->SetActive(true);
            l->SetText(std::to_string(cat ? cat->Cards() : 0) + "/" + std::to_string(cat ? cat->CardsToUpgrade() : 0));
        }
    } else {
        if (Gui::UITexture* t = offerTexture.Get()) {
            t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{product->Icon(), 0, 0}));
        }
        // A single item shows no number: count 1 hides the label, 12 shows "12".
        const int32_t count = item ? item->Count() : 0;
        if (Gui::Label* l = countLabel.Get()) {
            l->gameObject()->SetActive(count > 1);
            if (count > 1) l->SetText(std::to_string(count));
        }
        if (Gui::Label* l = catCardsCountLabel.Get()) l->gameObject()->SetActive(false);
        if (Gui::Label* l = profitLabel.Get()) l->gameObject()->SetActive(false);
    }
    // The two lists get opposite states. An object in both ends up as the second loop sets it.
    for (const auto& o : objectsToHideOnObtained) {
        if (Engine::GameObject* go = o.Get()) go->SetActive(!record->done);
    }
    for (const auto& o : objectsToShowOnObtained) {
        if (Engine::GameObject* go = o.Get()) go->SetActive(record->done);
    }
}

void ShopSmallOfferView::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<ShopSmallOfferView>("ShopSmallOfferView"))
        .Reference("offerTexture", &ShopSmallOfferView::offerTexture)
        .Reference("countLabel", &ShopSmallOfferView::countLabel)
        .Reference("catCardsCountLabel", &ShopSmallOfferView::catCardsCountLabel)
        .Reference("profitLabel", &ShopSmallOfferView::profitLabel)
        .Setter("objectsToHideOnObtained", UI::RefList(&ShopSmallOfferView::objectsToHideOnObtained))
        .Setter("objectsToShowOnObtained", UI::RefList(&ShopSmallOfferView::objectsToShowOnObtained));
}

}  // namespace Quillory
