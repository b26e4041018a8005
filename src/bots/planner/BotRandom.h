#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace Core {
class RandomSource;
}

namespace BotAI {

// The bots' random draws, all from the match world's seeded source so that a seeded match
// replays the same.
class BotRandom {
  public:
    static Core::RandomSource& Source();
    // [minInclusive, maxExclusive); minInclusive for an empty range.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // A point inside the unit circle.
    static glm::vec2 InsideUnitCircle();
};

}  // namespace BotAI
