/*
 * Typed reads over the JSON entries of the integer-keyed base: each getter fetches a copy through
 * Get and converts it with SlotValue.
 */
#include "progress/slots/UtilityDictionarySlot.h"

#include "progress/slots/base/SlotValue.h"

namespace Quillory {

int32_t UtilityDictionarySlot::GetInt(int32_t key, int32_t defaultValue) const {
    const auto v = Get(key);
    // Only a missing key gives the default; a stored JSON null counts as present and goes to the
    // conversion.
    return v ? SlotValue::ToInt32(*v) : defaultValue;
}

int64_t UtilityDictionarySlot::GetLong(int32_t key, int64_t defaultValue) const {
    const auto v = Get(key);
    return v ? SlotValue::ToInt64(*v) : defaultValue;
}

std::string UtilityDictionarySlot::GetString(int32_t key, const std::string& defaultValue) const {
    const auto v = Get(key);
    return v ? SlotValue::Text(*v) : defaultValue;
}

}  // namespace Quillory
