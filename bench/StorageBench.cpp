/*
 * Measures single reads and writes of the encrypted key-value store, and the cost of a whole frame
 * that commits many changed entries to disk. Each benchmark builds its own StoreWorld, prepares
 * its keys before the timed loop and then goes through the Storager singleton. The single-entry
 * benchmarks stay on the in-memory preferences, while the frame benchmark opens a database file
 * and steps the world, since the commit happens at the end of a frame.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
// A world with an initialised encrypted store over the in-memory preference store.
struct StoreWorld {
    Engine::World world;
    // Declared after world, so it is entered before the constructor body uses the singletons and
    // left before the world is destroyed.
    Engine::World::Scope scope{world};
    StoreWorld() {
        world.Log().console = false;
        // A constant install time keeps the key derivation's input the same in every run.
        Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1600000000000));
    }
};

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("Settings.Key" + std::to_string(i));
    return keys;
}

void BM_SetInt(benchmark::State& state) {
    StoreWorld w;
    auto& s = Quillory::Storager::Instance();
    const auto keys = Keys(64);
    int32_t i = 0;
    for (auto _ : state) {
        // Masking with 63 cycles through the 64 keys, so i = 64 returns to key 0 with a new value.
        s.SetInt32(keys[static_cast<size_t>(i) & 63], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_GetInt(benchmark::State& state) {
    StoreWorld w;
    auto& s = Quillory::Storager::Instance();
    const auto keys = Keys(64);
    // Every key is filled first, so the timed reads find a stored value and not the default.
    for (int i = 0; i < 64; ++i) s.SetInt32(keys[static_cast<size_t>(i)], i);
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.GetInt32OrDefault(keys[i++ & 63], -1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

void BM_SetString(benchmark::State& state) {
    StoreWorld w;
    auto& s = Quillory::Storager::Instance();
    const auto keys = Keys(64);
    const std::string value(static_cast<size_t>(state.range(0)), 'q');
    size_t i = 0;
    for (auto _ : state) s.SetString(keys[i++ & 63], value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetString)->Arg(16)->Arg(1024);

void BM_GetString(benchmark::State& state) {
    StoreWorld w;
    auto& s = Quillory::Storager::Instance();
    const auto keys = Keys(64);
    for (const auto& k : keys) s.SetString(k, std::string(static_cast<size_t>(state.range(0)), 'q'));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.GetStringOrEmpty(keys[i++ & 63]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetString)->Arg(16)->Arg(1024);

// One frame in which 100 encrypted entries changed, committed to a database file at its end.
void BM_FrameCommit100Keys(benchmark::State& state) {
    // The process id keeps simultaneous runs in separate directories.
    const auto dir = std::filesystem::temp_directory_path() / ("quil-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        // The inner block ends the world before its directory is deleted.
        StoreWorld w;
        Engine::PlayerPrefs::Current().Open(dir / Engine::PlayerPrefs::DefaultFileName);
        auto& s = Quillory::Storager::Instance();
        const auto keys = Keys(100);
        int32_t v = 0;
        for (auto _ : state) {
            // v keeps rising, so all 100 entries really change in each frame.
            for (const auto& k : keys) s.SetInt32(k, ++v);
            w.world.Step();
        }
        state.SetItemsProcessed(state.iterations());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameCommit100Keys)->Unit(benchmark::kMicrosecond);
}  // namespace
