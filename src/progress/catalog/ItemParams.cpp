/*
 * Builds item references from an id or from a type and name, resolving the missing half through
 * the catalogue, and turns them into text.
 */
#include "progress/catalog/ItemParams.h"

#include "platform/engine/Text.h"
#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemInventoryLink.h"

namespace Quillory {

ItemParamsPtr ItemParams::Create(int32_t id) {
    auto p = std::make_shared<ItemParams>();
    p->id_ = id;
    p->definition_ = ItemCatalog::Instance().GetItemKey(id);
    return p;
}

ItemParamsPtr ItemParams::Create(Quillory::ItemType type, std::string name) {
    auto p = std::make_shared<ItemParams>();
    // The lookup must come before the name is moved away below. If it finds nothing, the id is -1
    // while the definition still holds the given type and name, so Name() answers but IsValid() is
    // false.
    p->id_ = ItemCatalog::Instance().GetId(type, name);
    p->definition_ = ItemKey{type, std::move(name)};
    return p;
}

ItemParamsPtr ItemParams::Create(int32_t id, int32_t count) {
    auto p = Create(id);
    p->count_ = count;
    return p;
}

Quillory::ItemType ItemParams::CachedType() {
    // Inside the class, ItemType() is the method call, hence the qualified enum name elsewhere.
    if (!cachedType_) cachedType_ = ItemType();
    return *cachedType_;
}

const std::string& ItemParams::Name() const {
    // Name() returns a reference, so the empty result needs a string that outlives the call.
    static const std::string empty;  // immutable
    return definition_ ? definition_->Name : empty;
}

bool ItemParams::IsValid() const {
    return id_ != -1 && definition_ && definition_->Type != Quillory::ItemType::None && !definition_->Name.empty();
}

std::shared_ptr<InventoryItem> ItemParams::Item() const {
    IItemInventory* inventory = ItemInventoryLink::Current().inventory;
    return inventory ? inventory->GetOrCreate(*this) : nullptr;
}

ItemParamsPtr ItemParams::Clone() const {
    auto p = Create(id_);
    // The cached type is not copied; the clone settles its own on first read.
    p->count_ = count_;
    p->owner_ = owner_;
    return p;
}

std::string ItemParams::ToSaveString() const {
    std::string s = std::to_string(id_) + ":" + std::to_string(count_);
    // Id 1001 with count 50 gives "1001:50"; with owner 7 it gives "1001:50:7".
    if (owner_ > 0) s += ":" + std::to_string(owner_);
    return s;
}

std::string ItemParams::ToString() const {
    return Engine::Format("{0}[{1}_{2}]: c={3}", id_, EnumText::Name(ItemType()), Name(), count_);
}

}  // namespace Quillory
