#pragma once
#include <cstdint>
#include <random>

#include "core/tools/RandomSource.h"

namespace Core {

// A pseudo-random source with a known seed, or seeded from the clock.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;

private:
    std::mt19937 engine_;
};

}  // namespace Core
