#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "progress/slots/base/Slot.h"

namespace Quillory {

// The badge markers kept with the player's progress: marker key → count. The dictionary is absent
// until the slot is first applied, cleared or written; reads treat that as empty.
class MarkersSlot : public Slot {
  public:
    using Counts = tsl::ordered_map<std::string, int32_t>;

    ProgressSlotId SlotId() const override { return ProgressSlotId::Markers; }
    std::string Name() const override { return "Markers"; }
    // Only a text-keyed dictionary of whole numbers is taken; anything else leaves the data as it is.
    void Apply(const Engine::Json& value) override;
    Engine::Json Data() override;
    void Clear() override { counts_ = Counts(); }

    bool Contains(const std::string& key) const { return counts_ && counts_->count(key) > 0; }
    int32_t CountOf(const std::string& key) const;
    void GetKeys(std::vector<std::string>& list) const;
    void GetAll(Counts& dictionary) const;
    int32_t GetCount() const { return counts_ ? static_cast<int32_t>(counts_->size()) : 0; }
    void SetCounts(const Counts& counts);
    void SetCount(const std::string& key, int32_t count);
    void RemoveKeys(const std::vector<std::string>& keys);
    void RemoveKey(const std::string& key);

  private:
    std::optional<Counts> counts_;
};

}  // namespace Quillory
