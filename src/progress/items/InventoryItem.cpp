/*
 * Implements the rules that item classes share: it copies a reference at construction, decides
 * whether its count fits under MaxCount, and builds text keys and texture paths. CanAdd takes the
 * limit from the subclass and the held amount from the inventory, while names and icons go through
 * the assets service. Without that service, keys serve as texts and paths are returned unchecked.
 */
#include "progress/items/InventoryItem.h"

#include <limits>

#include "platform/engine/Text.h"
#include "progress/catalog/IItemAssets.h"
#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/items/ItemEnvironment.h"

namespace Quillory {

InventoryItem::InventoryItem(const ItemParams& params)
    : id_(params.Id()), type_(params.ItemType()), name_(params.Name()), owner_(params.Owner()) {
    // Subclasses that bound the count apply their rule again once constructed.
    count_ = params.Count();
    // The clone keeps the count as given: a unique item made with 5 has Count() 1, while CanAdd
    // still tests 5.
    params_ = params.Clone();
}

std::string InventoryItem::DescriptionKey() const {
    return Engine::Format("ItemDescription_{0}_{1}", EnumText::Name(type_), name_);
}

bool InventoryItem::CanAdd() const {
    if (!params_ || params_->Count() < 1) return false;
    const int32_t max = MaxCount();
    if (max == std::numeric_limits<int32_t>::max()) return true;
    int64_t held = 0;
    // For id 1004 held stays 0, so only the count being added is compared with MaxCount.
    if (id_ != 1004) {
        IItemInventory* inventory = ItemInventoryLink::Current().inventory;
        held = inventory ? inventory->GetCount(*params_) : 0;
    }
    // The sum is 64-bit and cannot wrap. Holding 8 with a limit of 10, adding 2 passes and adding
    // 3 fails.
    return held + params_->Count() <= max;
}

std::string InventoryItem::RarityName() const {
    const std::string key(ItemRarityNames::Key(Rarity()));
    IItemAssets* assets = ItemEnvironment::Current().assets;
    return assets ? assets->Localize(key) : key;
}

std::string InventoryItem::LocalizedName() const {
    const std::string key = Engine::Format("key_i_{0}", id_);
    IItemAssets* assets = ItemEnvironment::Current().assets;
    return assets ? assets->Localize(key) : key;
}

std::string InventoryItem::IconWithSuffix(std::string_view suffix) const {
    return Texture("ItemsIcons/" + EnumText::Name(type_) + "/" + name_ + "_icon" + std::string(suffix));
}

std::string InventoryItem::OfferIcon() const {
    IItemAssets* assets = ItemEnvironment::Current().assets;
    if (assets && params_) {
        if (auto icon = assets->OfferIcon(*params_)) return *icon;
    }
    return Icon();
}

std::string InventoryItem::Texture(const std::string& path) {
    IItemAssets* assets = ItemEnvironment::Current().assets;
    return !assets || assets->HasTexture(path) ? path : std::string();
}

}  // namespace Quillory
