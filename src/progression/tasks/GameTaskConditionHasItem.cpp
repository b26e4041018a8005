/*
 * Keeps no answer: each call asks the inventory again, so the result can change between calls.
 */
#include "progression/tasks/GameTaskConditionHasItem.h"

#include "progress/inventory/InventoryManager.h"

namespace Quillory {

bool GameTaskConditionHasItem::IsMet() const {
    return InventoryManager::Instance().Contains(ItemParams::Create(Settings().value));
}

}  // namespace Quillory
