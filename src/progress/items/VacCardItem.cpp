/*
 * Adds up the cards that owned cats below their top level still need: two cats short by 30 and 12
 * give a limit of 42.
 */
#include "progress/items/VacCardItem.h"

#include <algorithm>
#include <limits>

#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

int32_t VacCardItem::MaxCount() const {
    IItemInventory* inventory = ItemInventoryLink::Current().inventory;
    // A limit of 0 makes InventoryItem::CanAdd refuse the cards while no inventory is registered.
    if (!inventory) return 0;
    int64_t sum = 0;
    for (int32_t id : ItemCatalog::Instance().GetIdsByType(ItemType::Cat)) {
        auto cat = std::dynamic_pointer_cast<CatItem>(inventory->GetOrCreate(*ItemParams::Create(id)));
        // A null cat here also covers an object that is not a CatItem.
        if (!cat || !cat->IsOwned() || cat->Level() == cat->MaxLevel()) continue;
        sum += cat->CardsToMaxLevel();
    }
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

}  // namespace Quillory
