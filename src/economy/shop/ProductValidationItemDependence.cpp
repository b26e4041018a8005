/*
 * Derives from a product the item patterns it depends on, and tests changed items against such a
 * pattern. Create goes by the product's dynamic type, and callers must tell its two empty answers
 * apart: an empty list means no dependence, while nullopt means none could be worked out.
 */
#include "economy/shop/ProductValidationItemDependence.h"

#include <typeinfo>

#include "economy/shop/RandomProduct.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/TypeName.h"
#include "progress/items/ItemTypeRegistry.h"

namespace Quillory {

namespace {

// Whether the class registered for the type is a unique item.
bool IsUniqueType(ItemType type) {
    // None is ruled out first, so the registry is not asked about it.
    return type != ItemType::None && ItemTypeRegistry::IsUnique(type);
}

}  // namespace

std::optional<std::vector<ProductValidationItemDependence>> ProductValidationItemDependence::Create(
    OfferProduct& product) {
    if (auto* item = dynamic_cast<ItemProduct*>(&product)) {
        auto ref = item->Item();
        if (!ref) return std::nullopt;
        std::vector<ProductValidationItemDependence> list;
        const ProductValidationItemDependence d{ref->ItemType(), ref->Id(), ref->Owner()};
        if (IsUniqueType(ref->ItemType())) list.push_back(d);
        // Cat cards get an entry even if their type is not registered as unique.
        if (ref->ItemType() == ItemType::CatCard) list.push_back(d);
        return list;
    }
    if (auto* random = dynamic_cast<RandomProduct*>(&product)) {
        std::vector<ProductValidationItemDependence> list;
        if (const auto* params = random->Params(); params && IsUniqueType(params->itemType)) {
            // The id stays 0, so any item of the type matches; an itemOwner of -1 likewise accepts
            // any owner.
            list.push_back({params->itemType, 0, params->itemOwner});
        }
        return list;
    }
    Engine::Debug::LogError(
        Engine::Format("Not implemented ProductValidationItemDependence creation for {0}", typeid(product).name()));
    return std::nullopt;
}

bool ProductValidationItemDependence::Matches(const ItemParams& changed) const {
    // A pattern of CatCard, id 0 and owner 7 matches every cat card owned by 7, but none owned by
    // 8.
    return (itemType == ItemType::None || itemType == changed.ItemType()) && (itemId == 0 || itemId == changed.Id()) &&
           (ownerItemId == -1 || ownerItemId == changed.Owner());
}

}  // namespace Quillory
