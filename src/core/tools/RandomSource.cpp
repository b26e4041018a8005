/*
 * Puts a checked upper bound over Range and finds the current world's shared generator.
 */
#include "core/tools/RandomSource.h"

#include <stdexcept>

#include "core/tools/SeededRandom.h"
#include "platform/engine/World.h"

namespace Core {

int32_t RandomSource::Next(int32_t maxExclusive) {
    // Checked first, because SeededRandom::Range would quietly return 0 for a negative bound.
    if (maxExclusive < 0) throw std::out_of_range("'maxValue' must be greater than zero.");
    return Range(0, maxExclusive);
}

RandomSource& RandomSource::Shared() { return Engine::World::Current().Get<SeededRandom>(); }

}  // namespace Core
