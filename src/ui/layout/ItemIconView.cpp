/*
 * Puts an item's icon on a UI texture once, when the component awakes. The item index becomes item
 * params, the current inventory turns those into an item, and the item's icon goes to the texture.
 * If the inventory or the item is missing, the method logs an error and leaves the texture
 * untouched.
 */
#include "ui/layout/ItemIconView.h"

#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/catalog/ItemParams.h"
#include "progress/items/InventoryItem.h"

namespace Quillory::UI {

void ItemIconView::Awake() {
    IItemInventory* inventory = ItemInventoryLink::Current().inventory;
    if (!inventory) {
        Engine::Debug::LogError("[ItemIconView.Awake] No inventory for item " + std::to_string(itemIndex));
        return;
    }
    auto params = ItemParams::Create(itemIndex);
    // Absent params and an absent item both end as null here, so one check below covers the two
    // failures.
    auto item = params ? inventory->GetOrCreate(*params) : nullptr;
    if (!item) {
        Engine::Debug::LogError("[ItemIconView.Awake] Unknown item " + std::to_string(itemIndex));
        return;
    }
    if (auto* t = texture.Get()) t->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{item->Icon(), 0, 0}));
}

void ItemIconView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ItemIconView>("ItemIconView")
        .Reference("texture", &ItemIconView::texture)
        .Field("itemIndex", &ItemIconView::itemIndex);
}

}  // namespace Quillory::UI
