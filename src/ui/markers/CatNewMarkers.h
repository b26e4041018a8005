#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {
class CatItem;
class InventoryItem;
}  // namespace Quillory

namespace Quillory::Markers {

// A "new" marker for every cat that has just become visible, kept in the progress storage until
// the player looks at the cat; and which owned cats can be upgraded.
class CatNewMarkers {
public:
    struct Statics {
        Engine::Event<int32_t> changed;
        bool initialised = false;
        Engine::Event<const ItemParamsPtr&>::Token deferredToken = 0;
    };
    static constexpr const char* kPrefix = "cat.new";

    // Subscribes to the deferred item changes. The cat upgrade window and the cats gallery call
    // ClearNewMarker for the cat they show or select.
    static void Init();
    static std::string MarkerKey(int32_t catId);
    static bool HasNewMarker(int32_t catId);
    static int32_t NewCatsCount();
    static void ClearNewMarker(int32_t catId);
    // The gallery's selection; nothing for no cat.
    static void OnCatSelected(const std::shared_ptr<InventoryItem>& cat);
    static Engine::Event<int32_t>& Changed();

    static std::vector<std::shared_ptr<InventoryItem>> OwnedCats();
    static std::vector<std::shared_ptr<InventoryItem>> CatalogCats();
    // Owned cats below the top level whose cards reach the price of their next level, in
    // inventory order; with deferred counts, the cards the player still sees.
    static std::vector<std::shared_ptr<CatItem>> UpgradableCats(bool useDeferredCounts);
    static bool CanUpgradeAnyCat(bool useDeferredCounts);

    // An item whose visible count may have changed.
    static void OnItemVisible(const ItemParamsPtr& reference);

private:
    static Statics& S();
};

}  // namespace Quillory::Markers
