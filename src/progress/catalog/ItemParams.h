#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/catalog/ItemType.h"
#include "progress/data/ParseRule.h"

namespace Quillory {

class InventoryItem;
class ItemParams;
// Item references are shared, mutable objects.
using ItemParamsPtr = std::shared_ptr<ItemParams>;

// A reference to an ownable thing: catalogue id, count and the id of the owning item (0: the player).
class ItemParams {
public:
    static ItemParamsPtr Create(int32_t id);
    static ItemParamsPtr Create(Quillory::ItemType type, std::string name);
    static ItemParamsPtr Create(int32_t id, int32_t count);

    int32_t Id() const { return id_; }
    int32_t Count() const { return count_; }
    int32_t Owner() const { return owner_; }
    const std::optional<ItemKey>& Definition() const { return definition_; }
    Quillory::ItemType ItemType() const { return definition_ ? definition_->Type : Quillory::ItemType::None; }
    // The item type as first read, kept for the life of the reference.
    Quillory::ItemType CachedType();
    const std::string& Name() const;
    bool IsValid() const;
    // The inventory's shared item object for this reference, its count set to this one's; none
    // while no inventory is registered.
    std::shared_ptr<InventoryItem> Item() const;

    void SetCount(int32_t count) { count_ = count; }
    ItemParams& WithCount(int32_t count) {
        count_ = count;
        return *this;
    }
    void SetOwner(int32_t owner) { owner_ = owner; }
    // A new reference looked up again by id, with the count and owner copied.
    ItemParamsPtr Clone() const;

    // "id:count", and ":owner" only for an owner above 0.
    std::string ToSaveString() const;
    // "1001[Currency_Coins]: c=50".
    std::string ToString() const;
    // Same id and count; the owner is not compared.
    bool Equals(const ItemParams& other) const { return id_ == other.id_ && count_ == other.count_; }

private:
    int32_t id_ = -1;
    std::optional<ItemKey> definition_;
    std::optional<Quillory::ItemType> cachedType_;
    int32_t owner_ = 0;
    int32_t count_ = 1;
};

}  // namespace Quillory

namespace DataSystem::Parsing {

// Table cells holding item references: the converter's text form (ItemParamsJsonConverter.cpp).
template <>
struct ParseRule<Quillory::ItemParamsPtr> {
    static ParseResult<Quillory::ItemParamsPtr> Parse(const std::optional<std::string>& text);
};

template <>
struct ParseRule<std::vector<Quillory::ItemParamsPtr>> {
    static ParseResult<std::vector<Quillory::ItemParamsPtr>> Parse(const std::optional<std::string>& text);
};

}  // namespace DataSystem::Parsing
