#pragma once
#include <cstdint>
#include <vector>

#include <tsl/ordered_set.h>

#include "progress/slots/base/ListSlot.h"

namespace Quillory {

// A set of integer flags by id; the tree lists each id once.
class UtilityIdsSlot : public ListSlot {
public:
    static constexpr const char* kSeparator = ",";

    ProgressSlotId SlotId() const override { return ProgressSlotId::UtilityIds; }
    std::string Name() const override { return "UtIdSl"; }
    Engine::Json Data() override;
    void Clear() override;

    bool Contains(int32_t id) const { return ids_.count(id) > 0; }
    bool AddId(int32_t id) { return ids_.insert(id).second; }
    bool RemoveId(int32_t id) { return ids_.erase(id) > 0; }
    std::vector<int32_t> ToList() const { return {ids_.begin(), ids_.end()}; }
    uint64_t Generation() const { return generation_; }

protected:
    // Ids read before a failure stay.
    void ApplyList(const Engine::Json& list) override;

private:
    tsl::ordered_set<int32_t> ids_;
    uint64_t generation_ = 0;
};

}  // namespace Quillory
