/*
 * Answers a cat card's count limit and rarity from the cat it belongs to, which OwnerCat looks up
 * again on each call.
 */
#include "progress/CatCardItem.h"

#include "progress/CatItem.h"
#include "progress/IItemInventory.h"
#include "progress/ItemEnvironment.h"

namespace Quillory {

std::shared_ptr<CatItem> CatCardItem::OwnerCat() const {
    if (Owner() == 0) return nullptr;
    IItemInventory* inventory = ItemEnvironment::Current().inventory;
    if (!inventory) return nullptr;
    // The cast gives null when the owner isn't a cat; callers then answer 0 or None.
    return std::dynamic_pointer_cast<CatItem>(inventory->GetOrCreate(*ItemParams::Create(Owner())));
}

int32_t CatCardItem::MaxCount() const {
    auto cat = OwnerCat();
    return cat ? cat->CardsNeededToMax() : 0;
}

ItemRarity CatCardItem::Rarity() const {
    auto cat = OwnerCat();
    return cat ? cat->Rarity() : ItemRarity::None;
}

}  // namespace Quillory
