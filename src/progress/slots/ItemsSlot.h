#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "progress/catalog/ItemParams.h"
#include "progress/items/InventoryItem.h"
#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// Every owned item except currencies and trophies, by owner, item type and id, and the queue of
// vacant-card batches. Tree: {"<owner>": {"<type>": {"<id>": count}}, "v": [batches, oldest first]}.
class ItemsSlot : public DictionarySlot {
public:
    static constexpr int32_t kPlayerLevel = 1003;
    static constexpr int32_t kStartingChest = 4006;
    static constexpr std::array<int32_t, 1> kStartingCats{9002};
    // The per-cat stats a new cat starts with: rank and level.
    static constexpr std::array<int32_t, 2> kNewCatStats{2003, 6003};

    ProgressSlotId SlotId() const override { return ProgressSlotId::Items; }
    std::string Name() const override { return "items"; }
    Engine::Json Data() override;
    void Clear() override;
    void PrepareData() override;

    // Adds the reference's count (saturating), creating the tables as needed.
    void AddConsumable(ItemParams& reference);
    // False when the item is held; otherwise sets the reference's count to 1 and adds it.
    bool AddSingle(ItemParams& reference);
    // False for a count of 0 or less or more than is held.
    bool Remove(ItemParams& reference);
    // The item object in step with the stored count; none when nothing is held.
    std::shared_ptr<InventoryItem> GetItem(ItemParams& reference);
    std::vector<std::shared_ptr<InventoryItem>> ListItems(ItemType type, int32_t owner);
    int32_t CountOf(ItemParams& reference) const;
    bool Has(ItemParams& reference) const { return CountOf(reference) > 0; }
    std::vector<ItemParamsPtr> AllItems() const;

    void EnqueueCardBatch(const ItemParams& reference) { batches_.push_back(reference.Count()); }
    // Nothing happens for an empty queue.
    void DequeueCardBatch() {
        if (!batches_.empty()) batches_.pop_front();
    }
    int32_t PeekCardBatch() const { return batches_.empty() ? 0 : batches_.front(); }
    std::vector<int32_t> CardBatches() const { return {batches_.begin(), batches_.end()}; }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    template <class V>
    using Tables = tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, V>>>;

    Tables<int32_t> counts_;
    Tables<std::shared_ptr<InventoryItem>> objects_;
    std::deque<int32_t> batches_;
};

}  // namespace Quillory
