// N clients (the benchmark's argument; ten by default) on one in-process realtime hub, each its own world set up by the composition root
// with the game's assets, each playing its own player with the run's autopilot: they walk at each
// other and fight until one is left. Stepped on the manual clock without sleeping: simulated seconds
// per wall second, frames per wall second and the process's peak memory, so the cost of a networked
// match is known beside the offline training match (training_match_bench). The cost of one world's
// frame and the memory of one world tell how a match grows with its players:
//   hub_match_bench 2 5 10 20 40
// MB_per_world is the peak shared out over the worlds, the binary's code included; MB_added_per_world
// shares out only what the peak lies above the process's memory just before the first world, and
// MB_private_added_per_world the private memory (heap, stacks) held at the match's end above it.
// Under callgrind only the timed match is counted when collection starts off:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/hub_match_bench 20
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "HubMatchClients.h"
#include "bootstrap/ClientStart.h"
#include "match/player/control/LocalPlayerEntity.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/Time.h"
#include "support/TestHub.h"

namespace {

using Quillory::Match::GameController;
using Quillory::Match::PlayerBaseEntity;

constexpr int kMaxFrames = 60 * 300;
constexpr float kRingRadius = 15.0f;

std::string UserOf(size_t i) { return "u" + std::to_string(i + 1); }

size_t AliveOnFirstClient(Testing::TestHub& hub) {
    Engine::World::Scope s(hub.World(0).world());
    const auto* targets = Quillory::Match::InGameTargets::Instance();
    size_t alive = 0;
    if (!targets) return 0;
    for (auto* p : targets->PlayersList()) {
        auto* e = dynamic_cast<PlayerBaseEntity*>(p);
        if (e && !e->IsKilled()) ++alive;
    }
    return alive;
}

// The process's resident memory now, in MB (0 when it cannot be read).
double ResidentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The process's private (anonymous) resident memory now, in MB (0 when it cannot be read): the
// heap and stacks, without the pages of the binary's code and data, which every world shares.
double PrivateResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0) return std::strtod(line.c_str() + 8, nullptr) / 1024.0;
    }
    return 0;
}

void BM_HubMatch(benchmark::State& state) {
    const auto clients = static_cast<size_t>(state.range(0));
    double simSeconds = 0, wallSeconds = 0, frames = 0, survivors = 0;
    double beforeWorldsMB = -1, beforeWorldsPrivateMB = -1, privateAddedMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Testing::TestHub hub;
            hub.AttachPlugin();
            // What the process holds before any world exists: its code, libraries and the hub.
            if (beforeWorldsMB < 0) {
                // The crypto library sets its random generator up on first use, once for the whole
                // process (a world's first progress command draws from it): not a world's memory.
                std::array<uint8_t, 16> warmUp{};
                Crypto::SecureRandom::Fill(warmUp);
                beforeWorldsMB = ResidentMB();
                beforeWorldsPrivateMB = PrivateResidentMB();
            }
            Testing::HubMatchClients::Add(hub, clients, [](size_t, Engine::World&) {
                Bootstrap::UseAutopilot();
            });
            bool joined = true;
            for (size_t i = 0; i < clients && joined; ++i)
                joined = Testing::HubMatchClients::Join(hub, i, "hub-match", int32_t(i) + 1, UserOf(i));
            if (!joined) {
                state.SkipWithError("a client did not join the room");
                return;
            }
            std::vector<GameController*> controllers;
            for (size_t i = 0; i < clients; ++i) controllers.push_back(Testing::HubMatchClients::StartMatchController(hub.World(i).world(), UserOf(i)));
            const bool spawned = hub.StepUntil([&] {
                for (auto* gc : controllers)
                    if (!gc->IsLocalPlayerSpawned()) return false;
                return true;
            }, 120);
            if (!spawned) {
                state.SkipWithError("the players did not spawn");
                return;
            }
            // On a ring, facing nobody in particular.
            for (size_t i = 0; i < clients; ++i) {
                Engine::World::Scope s(hub.World(i).world());
                const float a = 2.0f * 3.14159265f * float(i) / float(clients);
                auto* local = controllers[i]->LocalPlayer()->GetComponent<Quillory::Match::LocalPlayerEntity>();
                if (local) local->PlaceAt({kRingRadius * std::cos(a), 0, kRingRadius * std::sin(a)}, glm::quat(1, 0, 0, 0));
            }
            // Everyone is in: the round starts (what the mode does once all are ready).
            for (auto* gc : controllers) gc->SetReadyToStart();
            hub.Step(30);
            double simStart = 0;
            int64_t frameStart = 0;
            {
                Engine::World::Scope s(hub.World(0).world());
                simStart = Engine::Time::time();
                frameStart = Engine::Time::frameCount();
            }
            state.ResumeTiming();
            const auto wallStart = std::chrono::steady_clock::now();
            CALLGRIND_TOGGLE_COLLECT;
            hub.StepUntil([&] { return AliveOnFirstClient(hub) <= 1; }, kMaxFrames);
            CALLGRIND_TOGGLE_COLLECT;
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
            state.PauseTiming();
            // Read while every world still stands, at the end of the match.
            privateAddedMB = std::max(privateAddedMB, PrivateResidentMB() - beforeWorldsPrivateMB);
            {
                Engine::World::Scope s(hub.World(0).world());
                simSeconds += Engine::Time::time() - simStart;
                frames += static_cast<double>(Engine::Time::frameCount() - frameStart);
            }
            wallSeconds += wall.count();
            survivors += static_cast<double>(AliveOnFirstClient(hub));
        }
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["clients"] = static_cast<double>(clients);
    // One world's frame: the wall time of a frame of all worlds shared out over them.
    state.counters["us_per_world_frame"] = frames > 0 ? wallSeconds * 1e6 / (frames * double(clients)) : 0;
    state.counters["sim_s"] = benchmark::Counter(simSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] = wallSeconds > 0 ? simSeconds / wallSeconds : 0;
    state.counters["frames_per_s"] = wallSeconds > 0 ? frames / wallSeconds : 0;
    state.counters["alive_at_end"] = benchmark::Counter(survivors, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["MB_per_world"] = static_cast<double>(usage.ru_maxrss) / 1024.0 / static_cast<double>(clients);
    // The memory the worlds add: the peak above what the process held before the first world.
    state.counters["MB_added_per_world"] =
        (static_cast<double>(usage.ru_maxrss) / 1024.0 - std::max(beforeWorldsMB, 0.0)) / static_cast<double>(clients);
    // Only the private memory the worlds add: the code pages a first world touches are not a world's.
    state.counters["MB_private_added_per_world"] = privateAddedMB / static_cast<double>(clients);
}
}  // namespace

// The client counts are the arguments left after the benchmark library's own flags (10 without any);
// each count runs in its own process when asked for alone, so its peak memory is its own.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<int64_t> counts;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const long n = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || n < 1 || n > 200) {
            std::fprintf(stderr, "hub_match_bench: not a client count: %s\n", argv[i]);
            return 2;
        }
        counts.push_back(n);
    }
    if (counts.empty()) counts.push_back(10);
    auto* b = benchmark::RegisterBenchmark("BM_HubMatch", BM_HubMatch);
    for (int64_t n : counts) b->Arg(n);
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
