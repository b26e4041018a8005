/*
 * Answers what the player holds and carries out gains, spending and exchanges. It works with two
 * sets of objects: the storage has the held items, while the cache has one shared object per owner
 * and id that describes an item whether held or not. Find, GetCount and HasEnough read the
 * storage, GetOrCreate the cache, and FindOrGet tries the storage first. Obtain and Spend change
 * the storage, run the caller's action, send analytics and then raise events, in that order.
 * Exchange is built from those two.
 */
#include "progress/inventory/InventoryManager.h"

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemIds.h"
#include "progress/catalog/ItemInventoryLink.h"
#include "progress/data/EnumText.h"
#include "progress/inventory/ProgressItemsStorage.h"
#include "progress/items/CatItem.h"
#include "progress/items/IContainerItem.h"
#include "progress/items/ItemTypeRegistry.h"

namespace Quillory {

namespace {
// Cards with this id are left out of the card analytics.
constexpr int32_t kVacantCards = 1004;
// One id serves all cats; the owner set on the reference tells whose trophies are meant.
constexpr int32_t kCatTrophies = 7003;
}  // namespace

InventoryManager::InventoryManager() = default;
InventoryManager::~InventoryManager() = default;

InventoryManager& InventoryManager::Instance() {
    return Engine::World::Current().Get<InventoryManager>();
}

void InventoryManager::Register() {
    ItemInventoryLink::Current().inventory = &Instance();
}

ItemsStorage& InventoryManager::Storage() {
    // The storage is built on first use, so other methods must come through here and not read
    // storage_, which is null until then.
    if (!storage_) storage_ = std::make_unique<ProgressItemsStorage>();
    return *storage_;
}

// Gives the cached object for the owner and id, creating it if needed. A failed creation is not
// cached, so the next call tries again.
std::shared_ptr<InventoryItem> InventoryManager::GetOrCreate(const ItemParams& reference, bool log) {
    auto& table = cache_[reference.Owner()];
    auto it = table.find(reference.Id());
    if (it == table.end()) {
        auto created = ItemTypeRegistry::CreateItem(reference);
        if (!created) {
            // Callers that merely probe pass false for `log`; invalid references fail without an
            // error either way.
            if (log && reference.IsValid()) {
                Engine::Debug::LogError("[Inventory] no item object for " + reference.ToString());
            }
            return nullptr;
        }
        it = table.emplace(reference.Id(), std::move(created)).first;
    }
    // The shared object describes the asked reference: its count follows the last request.
    it->second->SetCount(reference.Count());
    // The parameters carry a count of their own, which has to stay in step with the item's. Anyone
    // still holding this object from an earlier request sees both change.
    if (it->second->Params()) it->second->Params()->SetCount(reference.Count());
    return it->second;
}

std::shared_ptr<InventoryItem> InventoryManager::GetById(int32_t id) {
    return GetOrCreate(*ItemParams::Create(id));
}

std::shared_ptr<InventoryItem> InventoryManager::GetByTypeAndName(ItemType type, const std::string& name) {
    return GetOrCreate(*ItemParams::Create(type, name));
}

std::vector<std::shared_ptr<InventoryItem>> InventoryManager::GetDefinedItems(ItemType type) {
    std::vector<std::shared_ptr<InventoryItem>> list;
    for (int32_t id : ItemCatalog::Instance().GetIdsByType(type)) {
        // Ids for which no object can be made are left out, so the list may be shorter than the
        // catalogue's.
        if (auto item = GetById(id)) list.push_back(std::move(item));
    }
    return list;
}

bool InventoryManager::IsDefined(const ItemParams& reference) {
    // A successful check leaves the object in the cache, with its count set to that of
    // `reference`.
    return GetOrCreate(reference, false) != nullptr;
}

bool InventoryManager::IsDefined(int32_t id) {
    return IsDefined(*ItemParams::Create(id));
}

bool InventoryManager::IsDefined(ItemType type, const std::string& name) {
    return IsDefined(*ItemParams::Create(type, name));
}

std::shared_ptr<InventoryItem> InventoryManager::CreateItem(const ItemParams& reference) {
    // Goes past the cache, so the result is not the shared object and later requests don't alter
    // its count.
    return ItemTypeRegistry::CreateItem(reference);
}

std::shared_ptr<InventoryItem> InventoryManager::Find(const ItemParamsPtr& reference) {
    return reference ? Storage().Get(*reference) : nullptr;
}

int32_t InventoryManager::GetCount(const ItemParams& reference) {
    auto item = Storage().Get(reference);
    return item ? item->Count() : 0;
}

bool InventoryManager::IsOwned(const ItemParams& reference) {
    // Being in the storage is what counts here, not the amount held.
    return Storage().Get(reference) != nullptr;
}

bool InventoryManager::HasEnough(const ItemParamsPtr& reference) {
    auto item = Find(reference);
    // A null reference makes Find return null, so the count is not read from it.
    return item && item->Count() >= reference->Count();
}

// Stops at the first reference that falls short; a null one counts as short, and an empty list is
// enough.
bool InventoryManager::HasEnoughAll(const List& references) {
    for (const auto& reference : references) {
        if (!HasEnough(reference)) return false;
    }
    return true;
}

std::vector<std::shared_ptr<InventoryItem>> InventoryManager::GetOwnedItems(ItemType type, int32_t owner) {
    return Storage().List(type, owner);
}

std::shared_ptr<InventoryItem> InventoryManager::FindOrGet(const ItemParamsPtr& reference) {
    if (!reference) return nullptr;
    // A held item comes with its held count. The fallback has the count of the reference instead,
    // so a positive count on the result is no proof of ownership.
    if (auto owned = Find(reference)) return owned;
    return GetOrCreate(*reference);
}

std::shared_ptr<InventoryItem> InventoryManager::FindOrGetByName(ItemType type, const std::string& name,
                                                                 int32_t owner) {
    auto reference = ItemParams::Create(type, name);
    // The owner must be set before the lookup, since the storage and the cache both go by it.
    reference->SetOwner(owner);
    return FindOrGet(reference);
}

std::vector<std::shared_ptr<InventoryItem>> InventoryManager::GetCatalogItemsOf(ItemType type,
                                                                                int32_t owner) {
    return GetCatalogItemsOf(ItemCatalog::Instance().GetIdsByType(type), owner);
}

std::vector<std::shared_ptr<InventoryItem>> InventoryManager::GetCatalogItemsOf(const std::vector<int32_t>& ids,
                                                                                int32_t owner) {
    std::vector<std::shared_ptr<InventoryItem>> list;
    for (int32_t id : ids) {
        auto reference = ItemParams::Create(id);
        reference->SetOwner(owner);
        if (auto item = FindOrGet(reference)) list.push_back(std::move(item));
    }
    return list;
}

bool InventoryManager::CanObtainFor(const ItemParamsPtr& reference) {
    if (!reference) return false;
    // The owner number is itself an item id: the item it names must be a container and agree to
    // take the reference. An owner with no item object, or one that is not a container, refuses
    // everything.
    auto owner = GetOrCreate(*ItemParams::Create(reference->Owner()));
    auto* container = dynamic_cast<IContainerItem*>(owner.get());
    return container && container->CanObtain(reference);
}

std::shared_ptr<InventoryItem> InventoryManager::Obtain(const ItemParamsPtr& reference,
                                                        const ItemParamsPtr& sourceItem,
                                                        ItemObtainSource source, const Action& action,
                                                        const std::string& context) {
    if (!CanObtainFor(reference)) return nullptr;
    // Read before the storage changes, for ItemObtained; null when the item was not held.
    auto before = Find(reference);
    auto stored = Storage().Add(*reference, source);
    // A refused addition ends here, before the action, analytics and events.
    if (!stored) return nullptr;
    if (action) action();
    // Looked up after the action, so the analytics and the returned item take in what the action
    // did.
    auto after = Find(stored);
    ReportObtained(reference, stored, after, sourceItem, source, context);
    // ItemObtained goes out before ItemChanged, and both carry what the storage reports as added
    // rather than the request.
    ItemObtained.Raise(before, stored);
    ItemChanged.Raise(stored);
    return after;
}

void InventoryManager::ReportObtained(const ItemParamsPtr& asked, const ItemParamsPtr& stored,
                                      const std::shared_ptr<InventoryItem>& after,
                                      const ItemParamsPtr& sourceItem, ItemObtainSource source,
                                      const std::string& context) {
    using Analytics::AnalyticsEvents;
    auto& analytics = Analytics::InhouseAnalytics::Instance();
    const std::string sourceName = EnumText::Name(source);
    // The kind of the stored item picks the event. Currency reports the stored amount and the
    // total now held, while cards and chests go by the amount asked for. Other kinds send nothing.
    switch (stored->ItemType()) {
        case ItemType::Currency:
            AnalyticsEvents::SendCurrencyObtained(
                analytics, stored->Count(), after ? after->Count() : 0,
                EnumText::Name(static_cast<ItemIds::CurrencyId>(stored->Id())), sourceName);
            break;
        case ItemType::Cat:
        case ItemType::Ability:
        case ItemType::CatSkin:
            AnalyticsEvents::SendItemObtained(analytics, after, sourceItem, source);
            break;
        case ItemType::CatCard: {
            if (stored->Id() == kVacantCards) break;
            // The owner of a card is the id of its cat. If that id gives no CatItem, the event
            // still goes out, with -1 for the cat and zeros and empty texts for its details.
            const int32_t owner = after ? after->Owner() : stored->Owner();
            auto cat = std::dynamic_pointer_cast<CatItem>(GetById(owner));
            AnalyticsEvents::SendCatCardsObtained(
                analytics, cat ? cat->Id() : -1, asked->Count(), cat ? static_cast<int32_t>(cat->Rarity()) : 0, cat ? cat->Level() : 0,
                cat ? cat->Rank() : 0, source == ItemObtainSource::DistributeCards, cat ? cat->Name() : "",
                cat ? cat->Role() : "", sourceName);
            break;
        }
        case ItemType::Chest:
            // Chests are reported singly: a request for 3 plays the sound three times, if there is
            // a sound controller, and sends three events.
            for (int32_t i = 0; i < asked->Count(); ++i) {
                if (auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance())
                    sounds->PlayChestObtained();
                AnalyticsEvents::SendChestObtained(analytics, after ? after->Id() : stored->Id(), sourceItem, sourceName,
                                                   context);
            }
            break;
        default:
            break;
    }
}

bool InventoryManager::Spend(const ItemParamsPtr& reference, ItemSpendReason reason, const Action& action) {
    // When the storage refuses, nothing further happens: no action, no analytics and no event.
    if (!reference || !Storage().Remove(*reference, reason)) return false;
    if (action) action();
    if (reference->ItemType() == ItemType::Currency) {
        // Read after the removal and the action, so the event has the remaining balance: spending
        // 30 of 100 reports 30 spent and 70 held, if the action changes nothing. No held item
        // reports 0.
        auto held = Find(reference);
        Analytics::AnalyticsEvents::SendCurrencySpent(
            Analytics::InhouseAnalytics::Instance(), reference->Count(), held ? held->Count() : 0,
            EnumText::Name(static_cast<ItemIds::CurrencyId>(reference->Id())), EnumText::Name(reason));
    }
    // The reference carries the amount spent, not the amount left. ItemChanged also marks the item
    // in DeferredItemsChangingManager.
    ItemSpent.Raise(reference);
    ItemChanged.Raise(reference);
    return true;
}

bool InventoryManager::Exchange(const List& gains, const List& costs, ItemObtainSource source,
                                ItemSpendReason reason) {
    // All checks come before the first Spend, so a false result means that nothing was spent or
    // obtained. An exchange needs at least one gain and one cost.
    if (gains.empty() || costs.empty()) return false;
    for (const auto& cost : costs) {
        if (!cost || !HasEnough(cost)) return false;
    }
    for (const auto& gain : gains) {
        auto item = gain ? gain->Item() : nullptr;
        if (!item || !item->CanAdd()) return false;
    }
    // Costs are taken before gains are given, each with its own analytics and events. The first
    // cost is named as the source item of all gains.
    for (const auto& cost : costs) Spend(cost, reason);
    for (const auto& gain : gains) Obtain(gain, costs.front(), source);
    return true;
}

bool InventoryManager::Exchange(const ItemParamsPtr& gain, const ItemParamsPtr& cost, ItemObtainSource source,
                                ItemSpendReason reason) {
    if (!gain || !cost) return false;
    return Exchange(List{gain}, List{cost}, source, reason);
}

// Brings each cat's trophies down to the limit by spending the excess, so the usual analytics and
// events apply. With a limit of 500, a cat holding 620 loses 120 and one holding 500 is skipped.
void InventoryManager::ResetSeasonTrophies(int32_t limit) {
    for (const auto& cat : GetCatalogItemsOf(ItemType::Cat, 0)) {
        auto trophies = ItemParams::Create(kCatTrophies);
        trophies->SetOwner(cat->Id());
        // Subtracted in 64 bits, so that a negative limit can't overflow.
        const int64_t over = static_cast<int64_t>(GetCount(*trophies)) - limit;
        if (over < 1) continue;
        trophies->SetCount(static_cast<int32_t>(over));
        Spend(trophies, ItemSpendReason::ResetSeasonTrophy);
    }
}

}  // namespace Quillory
