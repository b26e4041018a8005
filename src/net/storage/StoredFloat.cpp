#include "net/storage/StoredFloat.h"

#include <cmath>
#include <limits>

#include "net/storage/PrefsStorage.h"

namespace Quillory {

int32_t StoredFloat::ToStored(float value, int32_t multiplier) {
    const float product = static_cast<float>(multiplier) * value;
    if (std::isnan(product)) return 0;
    // 2^31 is exact in float; anything at or beyond it saturates.
    if (product >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(product);
}

float StoredFloat::Load() {
    const int32_t stored = PrefsStorage::Instance().GetInt32OrDefault(Key(), ToStored(DefaultValue(), multiplier_));
    return static_cast<float>(stored) / static_cast<float>(multiplier_);
}

void StoredFloat::Save(const float& value) { PrefsStorage::Instance().SetInt32(Key(), ToStored(value, multiplier_)); }

}  // namespace Quillory
