/*
 * Turns item references into objects of the right class and answers questions about types from one
 * fixed table. CreateItem first checks the ids that need a special class, then falls back to the
 * table row of the type. ClassOf, IsUnique and TypeOf read the same table, so a new item type
 * needs a row here, while a special id needs a branch in CreateItem. A lookup without a row gives
 * a neutral answer, and ClassOf and TypeOf also log an error.
 */
#include "progress/items/ItemTypeRegistry.h"

#include <array>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/TypeName.h"
#include "progress/items/AbilityItem.h"
#include "progress/items/BattlePassItem.h"
#include "progress/items/BattlePassLevelStat.h"
#include "progress/items/CatCardItem.h"
#include "progress/items/CatItem.h"
#include "progress/items/CatLevelStat.h"
#include "progress/items/CatRankStat.h"
#include "progress/items/CatSkinItem.h"
#include "progress/items/ChestItem.h"
#include "progress/items/CurrencyItem.h"
#include "progress/items/MetaUnlockingItem.h"
#include "progress/items/PlayerExperienceStat.h"
#include "progress/items/PlayerItem.h"
#include "progress/items/PlayerLevelStat.h"
#include "progress/items/StatsItem.h"
#include "progress/items/ItemSubclassBase.h"
#include "progress/items/VacCardItem.h"

namespace Quillory {

namespace {

using Factory = std::shared_ptr<InventoryItem> (*)(const ItemParams&);

// Each instantiation has the same signature, so the makers of different classes fit one plain
// function pointer. C must derive from InventoryItem and be constructible from an ItemParams.
template <class C>
std::shared_ptr<InventoryItem> Make(const ItemParams& p) {
    return std::make_shared<C>(p);
}

struct Registration {
    ItemType type;
    // A reference is enough because type_info objects live until the program ends.
    const std::type_info& itemClass;
    Factory make;
    bool unique;
};

// The size must equal the number of rows: an extra row does not compile, and neither does a
// missing one, since itemClass is a reference and must be bound.
const std::array<Registration, 10>& Registrations() {
    static const std::array<Registration, 10> table{{
        {ItemType::Player, typeid(PlayerItem), &Make<PlayerItem>, std::is_base_of_v<ItemSubclassBase, PlayerItem>},
        {ItemType::Currency, typeid(CurrencyItem), &Make<CurrencyItem>, std::is_base_of_v<ItemSubclassBase, CurrencyItem>},
        {ItemType::Cat, typeid(CatItem), &Make<CatItem>, std::is_base_of_v<ItemSubclassBase, CatItem>},
        {ItemType::Stats, typeid(StatsItem), &Make<StatsItem>, std::is_base_of_v<ItemSubclassBase, StatsItem>},
        {ItemType::CatCard, typeid(CatCardItem), &Make<CatCardItem>, std::is_base_of_v<ItemSubclassBase, CatCardItem>},
        {ItemType::Ability, typeid(AbilityItem), &Make<AbilityItem>, std::is_base_of_v<ItemSubclassBase, AbilityItem>},
        {ItemType::Chest, typeid(ChestItem), &Make<ChestItem>, std::is_base_of_v<ItemSubclassBase, ChestItem>},
        {ItemType::BattlePass, typeid(BattlePassItem), &Make<BattlePassItem>, std::is_base_of_v<ItemSubclassBase, BattlePassItem>},
        {ItemType::CatSkin, typeid(CatSkinItem), &Make<CatSkinItem>, std::is_base_of_v<ItemSubclassBase, CatSkinItem>},
        {ItemType::MetaUnlocking, typeid(MetaUnlockingItem), &Make<MetaUnlockingItem>, std::is_base_of_v<ItemSubclassBase, MetaUnlockingItem>},
    }};
    return table;
}

const Registration* Find(ItemType type) {
    for (const auto& r : Registrations()) {
        if (r.type == type) return &r;
    }
    return nullptr;
}

}  // namespace

const std::type_info& ItemTypeRegistry::ClassOf(ItemType type) {
    if (const Registration* r = Find(type)) return r->itemClass;
    Engine::Debug::LogError("Missed ItemType - Type of Item relation implementation for " + EnumText::Name(type));
    return typeid(InventoryItem);
}

bool ItemTypeRegistry::IsUnique(ItemType type) {
    // A type without a row is quietly not unique; unlike ClassOf, nothing is logged.
    const Registration* r = Find(type);
    return r && r->unique;
}

ItemType ItemTypeRegistry::TypeOf(const std::type_info& itemClass) {
    for (const auto& r : Registrations()) {
        // Only the exact class matches: CatRankStat derives from StatsItem but has no row, so it
        // gives None and not Stats.
        if (r.itemClass == itemClass) return r.type;
    }
    Engine::Debug::LogError(
        Engine::Format("Missed ItemType - Type of Item relation implementation for {0}", Engine::DemangledName(itemClass)));
    return ItemType::None;
}

std::shared_ptr<InventoryItem> ItemTypeRegistry::CreateItem(const ItemParams& params) {
    const ItemType type = params.ItemType();
    // Leaving here gives null for None before the table lookup, which would log an error for a
    // type without a row.
    if (type == ItemType::None) return nullptr;
    Factory make = nullptr;
    if (type == ItemType::CatCard && params.Id() == 1004) {
        make = &Make<VacCardItem>;
    } else if (type == ItemType::Stats) {
        // Stats id 2003 makes a CatRankStat; 3003 has no case, leaves make null and becomes a
        // plain StatsItem through the table.
        switch (params.Id()) {
            case 1003: make = &Make<PlayerLevelStat>; break;
            case 2003: make = &Make<CatRankStat>; break;
            case 4003: make = &Make<PlayerExperienceStat>; break;
            case 5003: make = &Make<BattlePassLevelStat>; break;
            case 6003: make = &Make<CatLevelStat>; break;
            default: break;
        }
    }
    if (!make) {
        const Registration* r = Find(type);
        if (!r) {
            ClassOf(type);  // logs the missing relation
            return nullptr;
        }
        make = r->make;
    }
    return make(params);
}

}  // namespace Quillory
