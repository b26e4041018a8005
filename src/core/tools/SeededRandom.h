#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "core/tools/RandomSource.h"

namespace Engine {
class World;
}

namespace Core {

// A pseudo-random source with a known seed, or seeded from the clock.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(uint32_t seed) : seed_(seed), engine_(seed) {}
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
    // The run's seed: the one given, or the clock's.
    uint32_t Seed() const { return seed_; }
    // A scene starts: its draws come from a stream of the run's seed, the scene's name and how many
    // times that scene has started, so a match replays whatever number of draws the scenes before it
    // took (the lobby's waits follow the wall clock).
    void StartScene(const std::string& name);
    // The world's shared source starts a scene's stream at every single-mode scene load.
    static void FollowScenes(Engine::World& world);

private:
    uint32_t seed_;
    std::mt19937 engine_;
    std::map<std::string, uint32_t> sceneStarts_;
};

}  // namespace Core
