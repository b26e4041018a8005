// Cost of reading buff multipliers: 10 players with 5 buffs each, every multiplier type of every
// player read once per iteration (one frame's reads). Cached reads hit the per-type cache;
// uncached reads recompute, as right after a change.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/BuffsManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/World.h"

namespace {

using namespace Quillory::Abilities;

constexpr int kPlayers = 10;
constexpr int kBuffsEach = 5;

struct Scene {
    Engine::World world{std::make_unique<Engine::ManualClock>(1.0 / 60.0)};
    Engine::World::Scope scope{world};
    std::vector<std::string> ids;

    Scene() {
        auto m = BuffsManager::Of(world);
        for (int p = 0; p < kPlayers; ++p) {
            ids.push_back("player" + std::to_string(p));
            for (int b = 0; b < kBuffsEach; ++b) m.Add(ids.back(), 1 + b % 3, 1.1f + 0.1f * b, b % 2 == 0);
        }
    }
};

void ReadAll(benchmark::State& state, bool dirty) {
    Scene scene;
    auto m = BuffsManager::Of(scene.world);
    auto& cache = scene.world.Statics<BuffsManager>().multiplierCache;
    for (auto _ : state) {
        if (dirty) {
            for (auto& entries : cache)
                for (auto& e : entries) e.dirty = true;
        }
        float sum = 0;
        for (const std::string& id : scene.ids)
            for (int t = 0; t < BuffsManager::kTypeCount; ++t) sum += m.GetMultiplier(id, static_cast<BuffType>(t));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPlayers * BuffsManager::kTypeCount);
}

void BM_MultipliersCached(benchmark::State& state) { ReadAll(state, false); }
void BM_MultipliersUncached(benchmark::State& state) { ReadAll(state, true); }

}  // namespace

BENCHMARK(BM_MultipliersCached);
BENCHMARK(BM_MultipliersUncached);
