// Progress commands per second from opening a batch to the emitted "update_progress" message, and
// the cost of the canonical text and hash of a large slot.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/World.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/SlotHasher.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/DevServer.h"

namespace {

using Engine::Json;

// One iteration is one batch of perBatch commands on the currency slot. The connection and the
// authorised state are set up once, before the timing starts.
void BM_BatchToEmittedMessage(benchmark::State& state) {
    Testing::DevServer server({"--quiet", "--handshake-player"});
    if (!server.Running()) {
        state.SkipWithError("local game server did not start");
        return;
    }
    Engine::World world(std::make_unique<Engine::SystemClock>());
    Engine::World::Scope scope(world);
    world.Log().console = false;
    Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(1));
    Quillory::MyPlayerInfo::SetPlayerId("bench");
    auto& hooks = Quillory::ProgressSyncManager::GetHooks();
    hooks.isFullySynchronized = [] { return true; };
    hooks.deviceUniqueId = [] { return std::string("bench-device"); };
    auto& socket = Quillory::WebSocketManager::EnsureInstance();
    socket.SetUrl(server.Url());
    socket.Connect();
    // The connection is awaited by stepping the world, for ten seconds at most; after that the
    // benchmark is skipped.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!socket.IsOpen() && std::chrono::steady_clock::now() < deadline) world.Step();
    if (!socket.IsOpen()) {
        state.SkipWithError("no connection");
        return;
    }
    Quillory::AuthorizationState::Current().EnterAuthorized();
    auto& manager = Quillory::ProgressSyncManager::Instance();
    Quillory::Slot* slot = &Quillory::ProgressSlotRegistry::CurrencySlot();
    const int perBatch = static_cast<int>(state.range(0));
    // Runs on across batches, so no two commands carry the same payload.
    int64_t n = 0;
    for (auto _ : state) {
        manager.BeginChanges(Quillory::ProgressOperation::Test);
        for (int k = 0; k < perBatch; ++k) {
            manager.SendCommand(Json{{"n", ++n}}, Quillory::ProgressCommand::AddCurrency, {slot});
        }
        manager.EndChanges();
        // Keeps the pending list from growing with the run. Clearing it and stepping the world
        // happen with the timer paused, and the loop steps the world nowhere else, so that work is
        // not in the result. If every command stays pending, batches of 8 get here on each eighth
        // iteration.
        if (manager.PendingCommands().size() >= 64) {
            state.PauseTiming();
            manager.ClearPendingCommands();
            world.Step();
            state.ResumeTiming();
        }
    }
    // Items are commands, not batches, which keeps the rates for the two batch sizes comparable.
    state.SetItemsProcessed(state.iterations() * perBatch);
}
BENCHMARK(BM_BatchToEmittedMessage)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_HashLargeSlot(benchmark::State& state) {
    Json tree = Json::object();
    for (int64_t i = 0; i < state.range(0); ++i) {
        // Scatters the keys instead of adding them in counting order: 1 gives 7919, 13 gives 2944.
        // 100003 is prime, so keys cannot repeat while the index stays below it, and the slot has
        // exactly as many entries as the argument says.
        tree[std::to_string(i * 7919 % 100003)] = Json{{"c", i}, {"f", 0.25 * static_cast<double>(i)}, {"t", "item"}};
    }
    for (auto _ : state) {
        // The tree is built outside the loop; both the text and its hash are made anew in each
        // iteration.
        benchmark::DoNotOptimize(Quillory::SlotHasher::Hash(Quillory::SlotHasher::CanonicalText(tree)));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HashLargeSlot)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
