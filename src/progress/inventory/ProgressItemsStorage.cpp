/*
 * Routes each owned-item call to the progress slot that holds that kind of item. The kind is not
 * read from the reference: the inventory manager's item object for its type and name is looked up,
 * and that object's class picks the holder. Reads then go straight to the slot, while adds and
 * removals check the count where it matters and hand over to a progress operation, whose answer
 * decides the result. The storage has no state of its own, but it needs the inventory manager and
 * the slots to be reachable on every call.
 */
#include "progress/inventory/ProgressItemsStorage.h"

#include <limits>
#include <typeinfo>

#include "platform/engine/Cast.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CountableItem.h"
#include "progress/items/CurrencyItem.h"
#include "progress/items/ItemSubclassBase.h"
#include "progress/items/ItemTypeRegistry.h"
#include "progress/items/StatsItem.h"
#include "progress/slots/CurrencySlot.h"
#include "progress/slots/ItemsSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TrophySlot.h"
#include "progress/sync/ProgressOperations.h"

namespace Quillory {

namespace {

// None covers both an unknown item and an object of a class no slot takes; reads then give null
// and changes are refused.
enum class Holder { None, Trophies, Currency, Countable, Unique };

bool IsTrophy(int32_t id) {
    return id == TrophySlot::kPlayerTrophies || id == TrophySlot::kCatTrophies;
}

// The first match wins, so the order matters: a stats item counts as trophies only with one of the
// two trophy ids, and any other one goes on to the tests below. The currency test compares the
// exact class, so a class derived from CurrencyItem does not match it.
Holder HolderOf(const InventoryItem* object) {
    if (!object) return Holder::None;
    if (Engine::Cast<const StatsItem>(object) && IsTrophy(object->Id())) return Holder::Trophies;
    if (typeid(*object) == typeid(CurrencyItem)) return Holder::Currency;
    if (Engine::Cast<const CountableItem>(object)) return Holder::Countable;
    if (Engine::Cast<const ItemSubclassBase>(object)) return Holder::Unique;
    return Holder::None;
}

Holder HolderOf(const ItemParams& reference) {
    return HolderOf(
        InventoryManager::Instance().GetByTypeAndName(reference.ItemType(), reference.Name()).get());
}

template <class T>
T& SlotOf(ProgressSlotId id) {
    return *ProgressSlotRegistry::GetAs<T>(id);
}

// Gives callers an object apart from their own reference, with the count set explicitly to the one
// asked for.
ItemParamsPtr Copy(const ItemParams& reference) {
    auto copy = reference.Clone();
    copy->SetCount(reference.Count());
    return copy;
}

void LogInvalidCount(const ItemParams& reference) {
    Engine::Debug::LogError(
        Engine::Format("SpendItem[{0}]: itemParams has invalid count", reference.ToString()));
}

}  // namespace

std::shared_ptr<InventoryItem> ProgressItemsStorage::Get(const ItemParams& reference) {
    switch (HolderOf(reference)) {
        case Holder::Trophies: {
            auto entry = SlotOf<TrophySlot>(ProgressSlotId::Trophy).GetTrophies(reference);
            return entry ? ItemTypeRegistry::CreateItem(entry) : nullptr;
        }
        case Holder::Currency:
            return SlotOf<CurrencySlot>(ProgressSlotId::Currency).GetCurrency(reference);
        case Holder::Countable:
        case Holder::Unique: {
            auto copy = Copy(reference);
            return SlotOf<ItemsSlot>(ProgressSlotId::Items).GetItem(*copy);
        }
        case Holder::None:
            break;
    }
    return nullptr;
}

// For currencies the owner is ignored and the whole currency slot is listed. For other types the
// items slot comes first and the trophy slot's entries are added after it.
std::vector<std::shared_ptr<InventoryItem>> ProgressItemsStorage::List(ItemType type, int32_t owner) {
    std::vector<std::shared_ptr<InventoryItem>> list;
    if (type == ItemType::Currency) {
        for (auto& currency : SlotOf<CurrencySlot>(ProgressSlotId::Currency).AllCurrencies())
            list.push_back(currency);
        return list;
    }
    list = SlotOf<ItemsSlot>(ProgressSlotId::Items).ListItems(type, owner);
    for (const auto& entry : SlotOf<TrophySlot>(ProgressSlotId::Trophy).GetStatItems(type, owner)) {
        if (!entry) continue;
        bool repeated = false;
        // Id and owner together identify an entry, so the same stat held by two cats is listed
        // twice, while one already listed from the items slot is not repeated.
        for (const auto& held : list)
            repeated = repeated || (held->Id() == entry->Id() && held->Owner() == entry->Owner());
        if (!repeated) {
            if (auto object = ItemTypeRegistry::CreateItem(entry)) list.push_back(object);
        }
    }
    return list;
}

// Returns a copy of the request, not the new total: adding 5 to a held 10 returns a reference with
// count 5.
ItemParamsPtr ProgressItemsStorage::Add(const ItemParams& reference, ItemObtainSource) {
    const auto object = InventoryManager::Instance().GetByTypeAndName(reference.ItemType(), reference.Name());
    switch (HolderOf(object.get())) {
        case Holder::Currency: {
            if (reference.Count() <= 0) {
                LogInvalidCount(reference);
                return nullptr;
            }
            const CurrencyItem currency(reference);
            if (!ProgressOperations::AddCurrency(currency, CurrencyChangeKind::Regular)) return nullptr;
            return Copy(reference);
        }
        case Holder::Trophies:
        case Holder::Countable: {
            if (reference.Count() < 1) return nullptr;
            const auto heldItem = Get(reference);
            // Summed in 64 bits so the check sees the true total: 2147483600 held plus 100 gives
            // 2147483700, above the 32-bit maximum, and is refused.
            const int64_t sum = static_cast<int64_t>(heldItem ? heldItem->Count() : 0) + reference.Count();
            // All or nothing: an add is never cut down to what fits, and never wraps.
            if (sum > std::numeric_limits<int32_t>::max()) return nullptr;
            // The object found by type and name only tells whether the kind is limited at all. The
            // limit itself is read from the reference's own item, since it can depend on the
            // owner, as with cat cards. With a limit of 50 and 45 held, adding 5 passes and adding
            // 6 is refused whole.
            if (object->MaxCount() != std::numeric_limits<int32_t>::max()) {
                const auto own = reference.Item();
                if (!own || sum > own->MaxCount()) return nullptr;
            }
            const bool added = IsTrophy(reference.Id()) ? ProgressOperations::AddTrophy(reference)
                                                        : ProgressOperations::AddItemConsumable(reference);
            return added ? Copy(reference) : nullptr;
        }
        // The count plays no part for unique items; the operation alone decides whether the item
        // is added.
        case Holder::Unique:
            return ProgressOperations::AddItemSingle(reference) ? Copy(reference) : nullptr;
        case Holder::None:
            break;
    }
    return nullptr;
}

// The held amount is not compared here; the result is whatever the progress operation reports.
bool ProgressItemsStorage::Remove(const ItemParams& reference, ItemSpendReason) {
    switch (HolderOf(reference)) {
        case Holder::Currency:
            if (reference.Count() <= 0) {
                LogInvalidCount(reference);
                return false;
            }
            return ProgressOperations::SpendCurrency(CurrencyItem(reference), CurrencyChangeKind::Regular);
        case Holder::Trophies:
        case Holder::Countable:
            if (reference.Count() <= 0) {
                LogInvalidCount(reference);
                return false;
            }
            return IsTrophy(reference.Id()) ? ProgressOperations::RemoveTrophy(reference)
                                            : ProgressOperations::RemoveItemConsumable(reference);
        case Holder::Unique:
            return ProgressOperations::RemoveItemSingle(reference);
        case Holder::None:
            break;
    }
    return false;
}

}  // namespace Quillory
