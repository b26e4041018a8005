#pragma once
#include <cstdint>
#include <string>

#include "net/storage/StoredValue.h"

namespace Quillory {

// A float kept as an integer: value × multiplier truncated toward zero.
class StoredFloat : public StoredValue<float> {
public:
    StoredFloat(std::string key, float defaultValue, int32_t multiplier)
        : StoredValue(std::move(key), defaultValue), multiplier_(multiplier) {}
    int32_t Multiplier() const { return multiplier_; }

    // Single-precision product, truncated and clamped to 32 bits (NaN gives 0).
    static int32_t ToStored(float value, int32_t multiplier);

protected:
    float Load() override;
    void Save(const float& value) override;

private:
    int32_t multiplier_;
};

}  // namespace Quillory
