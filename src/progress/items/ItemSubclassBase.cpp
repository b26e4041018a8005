/*
 * Asks the registered inventory whether it holds this item; without an inventory or without params
 * the item counts as not owned.
 */
#include "progress/items/ItemSubclassBase.h"

#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

bool ItemSubclassBase::IsOwned() const {
    IItemInventory* inventory = ItemInventoryLink::Current().inventory;
    return inventory && Params() && inventory->IsOwned(*Params());
}

}  // namespace Quillory
