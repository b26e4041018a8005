/*
 * Takes a card's limit and rarity from its owning cat, looked up through the inventory link on
 * each call.
 */
#include "progress/items/CatCardItem.h"

#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

std::shared_ptr<CatItem> CatCardItem::OwnerCat() const {
    if (Owner() == 0) return nullptr;
    IItemInventory* inventory = ItemInventoryLink::Current().inventory;
    if (!inventory) return nullptr;
    return std::dynamic_pointer_cast<CatItem>(inventory->GetOrCreate(*ItemParams::Create(Owner())));
}

int32_t CatCardItem::MaxCount() const {
    auto cat = OwnerCat();
    // This total is not reduced by the cards held, because the storage compares it with held plus
    // added.
    return cat ? cat->CardsNeededToMax() : 0;
}

ItemRarity CatCardItem::Rarity() const {
    auto cat = OwnerCat();
    return cat ? cat->Rarity() : ItemRarity::None;
}

}  // namespace Quillory
