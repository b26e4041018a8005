#pragma once
#include <memory>

#include "progress/items/CountableItem.h"

namespace Quillory {

class CatItem;

// The cards of one cat (2004, owned by the cat): bounded by what the cat still needs to reach its
// last level; without a cat owner none can be added.
class CatCardItem : public CountableItem {
public:
    using CountableItem::CountableItem;
    int32_t MaxCount() const override;
    ItemRarity Rarity() const override;
    // The inventory's object of the owning cat; none for owner 0.
    std::shared_ptr<CatItem> OwnerCat() const;
};

}  // namespace Quillory
