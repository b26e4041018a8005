/*
 * Draws the bots' random numbers, with the float and circle draws built on the integer one.
 */
#include "bots/planner/BotRandom.h"

#include "core/tools/RandomSource.h"

namespace BotAI {

namespace {
// 2^24, the limit up to which a float holds every whole number exactly.
constexpr int32_t kSteps = 1 << 24;
}

Core::RandomSource& BotRandom::Source() { return Core::RandomSource::Shared(); }

int32_t BotRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    return Source().Range(minInclusive, maxExclusive);
}

float BotRandom::Range(float min, float max) {
    // The integer range leaves out its upper bound, so the + 1 lets t reach 1.
    const float t = static_cast<float>(Source().Range(0, kSteps + 1)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

glm::vec2 BotRandom::InsideUnitCircle() {
    // Rejection keeps the spread even over the disc.
    for (;;) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace BotAI
