/*
 * Marks cats as new when they become visible, and works out which owned cats can be upgraded. The
 * marker is the only record of newness: OnItemVisible adds it to the progress storage,
 * ClearNewMarker removes it, and both raise the changed event only when something really changed.
 * Init connects OnItemVisible to the deferred item changes. The event and the subscription flag
 * belong to the current world.
 */
#include "ui/markers/CatNewMarkers.h"

#include "platform/engine/World.h"
#include "progress/catalog/ItemType.h"
#include "progress/config/CharactersLevelingConfig.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/items/ItemEnvironment.h"
#include "ui/markers/MarkersController.h"

namespace Quillory::Markers {

namespace {

using Method = MarkersController::Method;
constexpr int32_t kCoins = 1001;
constexpr int32_t kCatCards = 2004;

}  // namespace

CatNewMarkers::Statics& CatNewMarkers::S() { return Engine::World::Current().Statics<CatNewMarkers>(); }

Engine::Event<int32_t>& CatNewMarkers::Changed() { return S().changed; }

void CatNewMarkers::Init() {
    auto& s = S();
    // Makes repeated calls in one world harmless: a second subscription would run OnItemVisible
    // twice per change.
    if (s.initialised) return;
    s.initialised = true;
    s.deferredToken = DeferredItemsChangingManager::Instance().OnChanged.Add(&CatNewMarkers::OnItemVisible).Detach();
}

// Cat 7 gets the key "cat.new.7", so one cat can be addressed by its full key and the whole group
// by the prefix.
std::string CatNewMarkers::MarkerKey(int32_t catId) { return std::string(kPrefix) + "." + std::to_string(catId); }

void CatNewMarkers::OnItemVisible(const ItemParamsPtr& reference) {
    if (!reference || reference->ItemType() != ItemType::Cat) return;
    const std::string key = MarkerKey(reference->Id());
    auto& markers = MarkersController::Instance();
    // A cat already marked keeps its count of 1, which NewCatsCount relies on, and no event is
    // raised for it.
    if (markers.CountMarkers(key, Method::ExactAll, MarkerStorageKind::All) > 0) return;
    markers.AddMarker(key, 1, MarkerStorageKind::Progress);
    S().changed.Raise(reference->Id());
}

void CatNewMarkers::ClearNewMarker(int32_t catId) {
    const std::string key = MarkerKey(catId);
    auto& markers = MarkersController::Instance();
    if (markers.CountMarkers(key, Method::ExactAll, MarkerStorageKind::All) < 1) return;
    // A count that is not positive removes the whole stack, whatever its size.
    markers.RemoveMarkers(key, -1, Method::ExactAny, MarkerStorageKind::All);
    S().changed.Raise(catId);
}

void CatNewMarkers::OnCatSelected(const std::shared_ptr<InventoryItem>& cat) {
    if (cat) ClearNewMarker(cat->Id());
}

bool CatNewMarkers::HasNewMarker(int32_t catId) {
    return MarkersController::Instance().CountMarkers(MarkerKey(catId), Method::ExactAll, MarkerStorageKind::All) > 0;
}

int32_t CatNewMarkers::NewCatsCount() {
    // Sums the counts of the matching markers. As OnItemVisible adds 1 per cat, each new cat
    // contributes 1.
    return MarkersController::Instance().CountMarkers(kPrefix, Method::LooseAny, MarkerStorageKind::All);
}

std::vector<std::shared_ptr<InventoryItem>> CatNewMarkers::OwnedCats() {
    return InventoryManager::Instance().GetOwnedItems(ItemType::Cat, 0);
}

std::vector<std::shared_ptr<InventoryItem>> CatNewMarkers::CatalogCats() {
    return InventoryManager::Instance().GetCatalogItemsOf(ItemType::Cat, 0);
}

std::vector<std::shared_ptr<CatItem>> CatNewMarkers::UpgradableCats(bool useDeferredCounts) {
    std::vector<std::shared_ptr<CatItem>> out;
    auto leveling = ItemEnvironment::Current().CharactersLeveling();
    for (const auto& item : OwnedCats()) {
        auto cat = std::dynamic_pointer_cast<CatItem>(item);
        // A cat at the top level has no next level to pay for. Without a leveling config no cat
        // qualifies.
        if (!cat || !leveling || cat->Level() >= leveling->maxLevel) continue;
        const auto& row = leveling->levels.Get(cat->Level());
        auto cards = ItemParams::Create(kCatCards);
        // Setting the owner asks for the cards of this cat rather than cards in general.
        cards->SetOwner(cat->Id());
        const int32_t count = useDeferredCounts ? DeferredItemsChangingManager::Instance().GetVisibleCount(cards)
                                                : InventoryManager::Instance().GetCount(*cards);
        // The price is in the row of the cat's current level. If row 3 asks for 20 cards, a level
        // 3 cat with 20 qualifies and one with 19 does not.
        if (count >= row.cardsToUpgrade) out.push_back(cat);
    }
    return out;
}

bool CatNewMarkers::CanUpgradeAnyCat(bool useDeferredCounts) {
    auto leveling = ItemEnvironment::Current().CharactersLeveling();
    if (!leveling) return false;
    for (const auto& cat : UpgradableCats(useDeferredCounts)) {
        const int32_t coins = leveling->levels.Get(cat->Level()).coinsToUpgrade;
        // Each cat's coin price is tested on its own, so one affordable cat is enough. Coins come
        // from InventoryManager even when the cards use deferred counts.
        if (InventoryManager::Instance().HasEnough(ItemParams::Create(kCoins, coins))) return true;
    }
    return false;
}

}  // namespace Quillory::Markers
