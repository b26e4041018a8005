#pragma once
#include "progress/slots/UtilityValues.h"
#include "progress/slots/base/ProgressValue.h"

namespace Quillory {

// Whether an id is in the utility-id set; writing true adds it, writing false removes it.
class UtilityIdFlag : public ProgressValue<bool, UtilityId> {
public:
    explicit UtilityIdFlag(UtilityId id) : ProgressValue(id, false) {}

protected:
    bool Load() override { return UtilityValues::Ids().Contains(static_cast<int32_t>(Key())); }
    void Save(const bool& value) override {
        if (value) {
            UtilityValues::AddUtilityId(static_cast<int32_t>(Key()));
        } else {
            UtilityValues::RemoveUtilityId(static_cast<int32_t>(Key()));
        }
    }
    uint64_t StorageGeneration() const override { return UtilityValues::Ids().Generation(); }
};

}  // namespace Quillory
