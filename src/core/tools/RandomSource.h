#pragma once
#include <cstdint>

namespace Core {

// A uniform integer source. Random helpers take one, so that tests can script the draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
    // A value in [0, maxExclusive); 0 for a bound of 0. A negative bound throws std::out_of_range
    // naming "maxValue".
    int32_t Next(int32_t maxExclusive);

    // The world's shared source, seeded from the clock when first used.
    static RandomSource& Shared();
};

}  // namespace Core
