/*
 * Shows one offer product as a picture, a title and, for countable items, a count, then lays out
 * the tables that hold them.
 */
#include "economy/shopui/OfferProductPointView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CountableItem.h"
#include "ui/RefList.h"

namespace Quillory {

void OfferProductPointView::Show(const std::shared_ptr<OfferProduct>& product) {
    // A null product leaves the point as it was, with its earlier contents.
    if (!product) return;
    if (Gui::UITexture* t = texture.Get()) {
        t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{product->Icon(), 0, 0}));
    }
    const auto item = product->Item();
    const auto owned = item ? InventoryManager::Instance().GetOrCreate(*item) : nullptr;
    // Countability is judged from the inventory's own item, not the product. Without an item the
    // cast starts from null and gives false, which hides the count label.
    const bool countable = std::dynamic_pointer_cast<CountableItem>(owned) != nullptr;
    if (Gui::Label* l = countLabel.Get()) {
        l->gameObject()->SetActive(countable);
        // A format of "x{0}" with a count of 3 gives "x3"; an empty format shows the number alone.
        if (countable) l->SetText(Engine::Format(countFormat.empty() ? "{0}" : countFormat, product->Count()));
    }
    if (Gui::Label* l = nameLabel.Get()) l->SetText(product->Title());
    // Done after the labels are set, since new texts and a hidden count can change the sizes the
    // tables work with.
    for (const auto& t : tables) {
        if (Gui::Table* table = t.Get()) table->Reposition();
    }
}

void OfferProductPointView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OfferProductPointView>("OfferProductPointView")
        .Reference("texture", &OfferProductPointView::texture)
        .Reference("nameLabel", &OfferProductPointView::nameLabel)
        .Reference("countLabel", &OfferProductPointView::countLabel)
        .Setter("tables", UI::RefList(&OfferProductPointView::tables))
        .Field("countFormat", &OfferProductPointView::countFormat);
}

}  // namespace Quillory
