#pragma once
#include <cstdint>
#include <string>

#include "progress/slots/base/IntKeyedDictionarySlot.h"

namespace Quillory {

// Small pieces of progress without a slot of their own, by UtilityKey.
class UtilityDictionarySlot : public IntKeyedDictionarySlot {
public:
    ProgressSlotId SlotId() const override { return ProgressSlotId::UtilityDictionary; }
    std::string Name() const override { return "UtDiSl"; }

    // The entry converted, or the default when absent; throws when the entry cannot be converted.
    int32_t GetInt(int32_t key, int32_t defaultValue) const;
    int64_t GetLong(int32_t key, int64_t defaultValue) const;
    std::string GetString(int32_t key, const std::string& defaultValue) const;
};

}  // namespace Quillory
