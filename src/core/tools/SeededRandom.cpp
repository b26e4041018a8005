#include "core/tools/SeededRandom.h"

#include <chrono>

namespace Core {

SeededRandom::SeededRandom()
    : engine_(static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

int32_t SeededRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(dist(engine_));
}

}  // namespace Core
