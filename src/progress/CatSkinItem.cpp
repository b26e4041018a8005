/*
 * Lets a skin be added only if the base check passes and the name of some owned cat occurs
 * anywhere within the skin's name.
 */
#include "progress/CatSkinItem.h"

#include "progress/IItemInventory.h"
#include "progress/ItemEnvironment.h"

namespace Quillory {

bool CatSkinItem::CanAdd() const {
    if (!ItemSubclassBase::CanAdd()) return false;
    IItemInventory* inventory = ItemEnvironment::Current().inventory;
    if (!inventory) return false;
    for (const auto& cat : inventory->GetOwnedItems(ItemType::Cat, 0)) {
        if (cat && Name().find(cat->Name()) != std::string::npos) return true;
    }
    return false;
}

}  // namespace Quillory
