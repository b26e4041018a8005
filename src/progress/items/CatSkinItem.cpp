/*
 * Lets a skin be added only if the unique-item rules pass and the name of an owned cat occurs in
 * the skin's name; without an inventory the answer is no.
 */
#include "progress/items/CatSkinItem.h"

#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

bool CatSkinItem::CanAdd() const {
    if (!ItemSubclassBase::CanAdd()) return false;
    IItemInventory* inventory = ItemInventoryLink::Current().inventory;
    if (!inventory) return false;
    for (const auto& cat : inventory->GetOwnedItems(ItemType::Cat, 0)) {
        if (cat && Name().find(cat->Name()) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Quillory
