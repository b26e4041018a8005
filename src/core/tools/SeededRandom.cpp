/*
 * Draws integers from a seeded engine and restarts that engine for each followed scene, keeping
 * the run's seed and the start counts.
 */
#include "core/tools/SeededRandom.h"

#include <chrono>

#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

namespace Core {

SeededRandom::SeededRandom()
    : SeededRandom(static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

int32_t SeededRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    // The distribution requires low <= high, so an empty range returns early and consumes no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(dist(engine_));
}

void SeededRandom::StartScene(const std::string& name) {
    uint32_t nameHash = 2166136261u;  // FNV-1a: the same on every platform, unlike std::hash
    for (unsigned char c : name) nameHash = (nameHash ^ c) * 16777619u;
    // A new name counts from 0, so its first start is 1 and a reload gets a different stream.
    const uint32_t start = ++sceneStarts_[name];
    std::seed_seq seq{seed_, nameHash, start};
    engine_.seed(seq);
}

void SeededRandom::FollowScenes(Engine::World& world) {
    world.Scenes().sceneStarting.Add([](Engine::Scene scene, Engine::LoadSceneMode mode) {
        // Additive loads leave the running stream untouched.
        if (mode == Engine::LoadSceneMode::Single) Engine::World::Current().Get<SeededRandom>().StartScene(scene.name);
    }).Detach();
}

}  // namespace Core
