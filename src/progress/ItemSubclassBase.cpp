/*
 * Asks the current inventory about ownership; without an inventory or params the item counts as
 * not owned.
 */
#include "progress/ItemSubclassBase.h"

#include "progress/IItemInventory.h"
#include "progress/ItemEnvironment.h"

namespace Quillory {

bool ItemSubclassBase::IsOwned() const {
    IItemInventory* inventory = ItemEnvironment::Current().inventory;
    return inventory && Params() && inventory->IsOwned(*Params());
}

}  // namespace Quillory
