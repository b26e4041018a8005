/*
 * Works out what an offer product shows and whether it can still be given. The product supplies an
 * item reference; validity, title and fallback icon come from an item object, which is taken from
 * the reference or else created through ItemTypeRegistry. ItemProduct multiplies the counts once,
 * at construction, so later calls read the finished total.
 */
#include "progress/items/OfferProduct.h"

#include <algorithm>
#include <limits>

#include "progress/catalog/IItemAssets.h"
#include "progress/items/InventoryItem.h"
#include "progress/items/ItemEnvironment.h"
#include "progress/items/ItemTypeRegistry.h"

namespace Quillory {

namespace {

constexpr const char* kIconsPath = "OffersIcons/";

bool HasTexture(const std::string& path) {
    IItemAssets* assets = ItemEnvironment::Current().assets;
    return !assets || assets->HasTexture(path);
}

std::string Localize(const std::string& key) {
    IItemAssets* assets = ItemEnvironment::Current().assets;
    return assets ? assets->Localize(key) : key;
}

std::shared_ptr<InventoryItem> ItemObject(const ItemParams& item) {
    if (auto owned = item.Item()) return owned;
    return ItemTypeRegistry::CreateItem(item);
}

}  // namespace

bool OfferProduct::IsValid() {
    auto item = Item();
    if (!item || !item->Definition()) return false;
    auto object = ItemObject(*item);
    return object && object->CanAdd();
}

int32_t OfferProduct::Count() {
    // An ItemProduct made from an item of 5 with product count 3 stores 15 in the item and 3 in
    // count_, so it reports 3 if Random and 15 otherwise.
    if (type_ == ProductType::Random) return count_;
    auto item = Item();
    return item ? item->Count() : 0;
}

std::string OfferProduct::Icon() {
    const std::string own = kIconsPath + id_;
    // An empty id would test the bare folder path, so it is skipped.
    if (!id_.empty() && HasTexture(own)) return own;
    if (type_ != ProductType::Random) {
        if (auto item = Item(); item && item->Definition()) {
            if (auto object = ItemObject(*item)) {
                std::string icon = object->OfferIcon();
                if (!icon.empty()) return icon;
            }
        }
    }
    return std::string(kIconsPath) + "NONE";
}

ItemProduct::ItemProduct(std::string id, ProductType type, const ItemParamsPtr& item, int32_t count)
    : OfferProduct(std::move(id), type, count) {
    if (!item) return;
    // Cloned so that SetCount below leaves the caller's reference unchanged. A null item leaves
    // item_ null, and IsValid is then false.
    item_ = item->Clone();
    // A configured count times a product count may not wrap.
    const int64_t total = static_cast<int64_t>(item->Count()) * count;
    // For example, 2,000,000,000 times 2 is held at 2,147,483,647.
    item_->SetCount(static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max())));
}

std::string ItemProduct::Title() {
    if (!item_) return std::string();
    if (item_->Id() == 1007) return Localize("key_0579");
    auto object = ItemObject(*item_);
    return object ? object->LocalizedName() : item_->Name();
}

Quillory::ItemType ItemProduct::ItemType() { return item_ ? item_->ItemType() : Quillory::ItemType::None; }

}  // namespace Quillory
