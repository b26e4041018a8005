#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemRarity.h"
#include "progress/catalog/ItemType.h"

namespace Quillory {

// An item object: one item reference with the rules of its item type. Textures are named by
// their resource path; an empty path is no texture.
class InventoryItem {
public:
    explicit InventoryItem(const ItemParams& params);
    virtual ~InventoryItem() = default;
    InventoryItem(const InventoryItem&) = delete;
    InventoryItem& operator=(const InventoryItem&) = delete;

    const ItemParamsPtr& Params() const { return params_; }
    const std::string& Name() const { return name_; }
    int32_t Id() const { return id_; }
    ItemType Type() const { return type_; }
    int32_t Owner() const { return owner_; }

    virtual int32_t Count() const { return count_; }
    virtual void SetCount(int32_t count) { count_ = count; }
    virtual ItemRarity Rarity() const { return ItemRarity::None; }
    virtual std::string Icon() const { return IconWithSuffix(""); }
    virtual std::string AlternateIcon() const { return Icon(); }
    virtual std::string Subtitle() const { return std::string(); }
    // "ItemDescription_{type}_{name}".
    virtual std::string DescriptionKey() const;
    // Whether the count of the params could be added to what is held.
    virtual bool CanAdd() const;
    virtual int32_t MaxCount() const = 0;

    std::string RarityName() const;
    std::string LocalizedName() const;
    // "ItemsIcons/<type>/<name>_icon<suffix>", or empty when that texture is missing.
    std::string IconWithSuffix(std::string_view suffix) const;
    std::string OfferIcon() const;

protected:
    // A texture path when the texture exists, else empty.
    static std::string Texture(const std::string& path);

private:
    int32_t id_;
    ItemType type_;
    std::string name_;
    int32_t count_ = 0;
    int32_t owner_;
    ItemParamsPtr params_;
};

}  // namespace Quillory
