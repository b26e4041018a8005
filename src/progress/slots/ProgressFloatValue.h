/*
 * Stores a float as a scaled integer in the utility dictionary and divides by the same scale on
 * reading.
 */
#pragma once
#include <cstdint>

#include "platform/engine/NumberConvert.h"
#include "progress/slots/UtilityProgressValue.h"

namespace Quillory {

// A number kept as the integer truncate(value × scale).
class ProgressFloatValue : public UtilityProgressValue<float> {
public:
    ProgressFloatValue(UtilityKey key, float defaultValue, int32_t scale)
        : UtilityProgressValue(key, defaultValue), scale_(scale == 0 ? 1 : scale) {}

protected:
    float Load() override {
        // The default is scaled too, so it loses the same digits as a stored value: with scale
        // 100, 0.129 becomes 12 and reads back as 0.12.
        const int32_t stored = UtilityValues::Dictionary().GetInt(KeyNumber(), Scaled(DefaultValue()));
        return static_cast<float>(stored) / static_cast<float>(scale_);
    }
    Engine::Json ToEntry(const float& value) const override { return Engine::Json(Scaled(value)); }

private:
    int32_t Scaled(float value) const {
        const auto v = Engine::TruncateToInteger<int32_t>(static_cast<double>(value) * scale_);
        // A product that gives no int32_t is stored as 0.
        return v ? *v : 0;
    }
    int32_t scale_;
};

}  // namespace Quillory
