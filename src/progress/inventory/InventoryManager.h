#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Event.h"
#include "progress/catalog/IItemInventory.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ItemSpendReason.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/ItemsStorage.h"
#include "progress/items/InventoryItem.h"
#include "progress/items/ItemTypeRegistry.h"

namespace Quillory {

// The one way the rest of the client reads and changes owned items: a cache of item objects for
// rules and display, the owned items through the storage, and obtaining, spending and exchanging
// with a source or a reason. One per world; main thread only.
class InventoryManager : public IItemInventory {
  public:
    using Action = std::function<void()>;
    using List = std::vector<ItemParamsPtr>;

    InventoryManager();
    ~InventoryManager() override;
    InventoryManager(const InventoryManager&) = delete;
    InventoryManager& operator=(const InventoryManager&) = delete;

    static InventoryManager& Instance();
    // Makes this world's inventory the one item references reach.
    static void Register();

    // (owned item before the change or none, the reference as stored)
    Engine::Event<const std::shared_ptr<InventoryItem>&, const ItemParamsPtr&> ItemObtained;
    Engine::Event<const ItemParamsPtr&> ItemSpent;
    Engine::Event<const ItemParamsPtr&> ItemChanged;

    ItemsStorage& Storage();
    // Replaces the storage (tests and tools).
    void SetStorage(std::unique_ptr<ItemsStorage> storage) { storage_ = std::move(storage); }

    // Cached item objects.
    std::shared_ptr<InventoryItem> GetOrCreate(const ItemParams& reference) override {
        return GetOrCreate(reference, true);
    }
    std::shared_ptr<InventoryItem> GetOrCreate(const ItemParams& reference, bool log);
    std::shared_ptr<InventoryItem> GetById(int32_t id);
    std::shared_ptr<InventoryItem> GetByTypeAndName(ItemType type, const std::string& name);
    template <class T>
    std::shared_ptr<T> GetById(int32_t id) {
        return std::dynamic_pointer_cast<T>(GetById(id));
    }
    template <class T>
    std::shared_ptr<T> GetByTypeAndName(ItemType type, const std::string& name) {
        return std::dynamic_pointer_cast<T>(GetByTypeAndName(type, name));
    }
    std::vector<std::shared_ptr<InventoryItem>> GetDefinedItems(ItemType type);
    // The defined items of the type, each cast to T (those of another class left out).
    template <class T>
    std::vector<std::shared_ptr<T>> GetDefinedItems(ItemType type) {
        return CastAll<T>(GetDefinedItems(type));
    }
    bool IsDefined(const ItemParams& reference);
    bool IsDefined(int32_t id);
    bool IsDefined(ItemType type, const std::string& name);
    std::shared_ptr<InventoryItem> CreateItem(const ItemParams& reference);

    // Owned items.
    std::shared_ptr<InventoryItem> Find(const ItemParamsPtr& reference);
    template <class T>
    std::shared_ptr<T> Find(const ItemParamsPtr& reference) {
        return std::dynamic_pointer_cast<T>(Find(reference));
    }
    bool Contains(const ItemParamsPtr& reference) { return Find(reference) != nullptr; }
    int32_t GetCount(const ItemParams& reference) override;
    bool IsOwned(const ItemParams& reference) override;
    bool HasEnough(const ItemParamsPtr& reference);
    bool HasEnoughAll(const List& references);
    std::vector<std::shared_ptr<InventoryItem>> GetOwnedItems(ItemType type, int32_t owner) override;
    template <class T>
    std::vector<std::shared_ptr<T>> GetOwnedItems(ItemType type, int32_t owner) {
        return CastAll<T>(GetOwnedItems(type, owner));
    }
    // The item type is the one of the class T.
    template <class T>
    std::vector<std::shared_ptr<T>> GetOwnedItems(int32_t owner) {
        return GetOwnedItems<T>(ItemTypeRegistry::TypeOf(typeid(T)), owner);
    }
    std::shared_ptr<InventoryItem> FindOrGet(const ItemParamsPtr& reference);
    std::shared_ptr<InventoryItem> FindOrGetByName(ItemType type, const std::string& name, int32_t owner);
    template <class T>
    std::shared_ptr<T> FindOrGetByName(ItemType type, const std::string& name, int32_t owner) {
        return std::dynamic_pointer_cast<T>(FindOrGetByName(type, name, owner));
    }
    std::vector<std::shared_ptr<InventoryItem>> GetCatalogItemsOf(ItemType type, int32_t owner);
    std::vector<std::shared_ptr<InventoryItem>> GetCatalogItemsOf(const std::vector<int32_t>& ids, int32_t owner);
    // Every catalogue item of the class T's item type for the owner, cast to T.
    template <class T>
    std::vector<std::shared_ptr<T>> GetCatalogItemsOf(int32_t owner) {
        return CastAll<T>(GetCatalogItemsOf(ItemTypeRegistry::TypeOf(typeid(T)), owner));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetCatalogItemsOf(ItemType type, int32_t owner) {
        return CastAll<T>(GetCatalogItemsOf(type, owner));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetCatalogItemsOf(const std::vector<int32_t>& ids, int32_t owner) {
        return CastAll<T>(GetCatalogItemsOf(ids, owner));
    }

    // Changes.
    bool CanObtainFor(const ItemParamsPtr& reference);
    // The owned item after the change, or none when nothing was obtained.
    std::shared_ptr<InventoryItem> Obtain(const ItemParamsPtr& reference, const ItemParamsPtr& sourceItem,
                                          ItemObtainSource source, const Action& action = nullptr,
                                          const std::string& context = std::string());
    // Whether anything was removed; events, analytics and the action follow only a real removal.
    bool Spend(const ItemParamsPtr& reference, ItemSpendReason reason, const Action& action = nullptr);
    // Checks every cost and every gain first: a refused exchange changes nothing.
    bool Exchange(const List& gains, const List& costs, ItemObtainSource source, ItemSpendReason reason);
    bool Exchange(const ItemParamsPtr& gain, const ItemParamsPtr& cost, ItemObtainSource source,
                  ItemSpendReason reason);

    // Spends every cat's trophies above the limit (the season reset of the typed progress operations).
    void ResetSeasonTrophies(int32_t limit);

  private:
    template <class T>
    static std::vector<std::shared_ptr<T>> CastAll(const std::vector<std::shared_ptr<InventoryItem>>& items) {
        std::vector<std::shared_ptr<T>> cast;
        for (const auto& item : items) {
            if (auto t = std::dynamic_pointer_cast<T>(item)) cast.push_back(std::move(t));
        }
        return cast;
    }
    void ReportObtained(const ItemParamsPtr& asked, const ItemParamsPtr& stored,
                        const std::shared_ptr<InventoryItem>& after, const ItemParamsPtr& sourceItem,
                        ItemObtainSource source, const std::string& context);

    std::map<int32_t, std::map<int32_t, std::shared_ptr<InventoryItem>>> cache_;
    std::unique_ptr<ItemsStorage> storage_;
};

}  // namespace Quillory
