// The offline training match as the executable plays it (demo configuration, the lobby's training
// entry tapped, nine bots on "Tutorial_battle"), stepped on the manual clock without sleeping from
// the match scene's load to the match's result: simulated seconds per wall second, frames per wall
// second and the process's peak memory, per seed. The local player is steered by the run's autopilot.
// Under callgrind only the timed match is counted when collection starts off:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/training_match_bench --benchmark_filter=/7
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <chrono>
#include <optional>

#include "core/scene/SceneLoader.h"
#include "lobby/LobbyController.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"

namespace {

constexpr int kMaxMatchFrames = 60 * 600;

void BM_TrainingMatch(benchmark::State& state) {
    const auto seed = static_cast<uint32_t>(state.range(0));
    double simSeconds = 0, wallSeconds = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Testing::ClientWorld::Options options;
        options.offline = true;
        options.demo = true;
        options.autopilot = true;
        options.seed = seed;
        Testing::ClientWorld client(options);
        client.world().Log().console = false;
        // Stepped as `quillory --simulate` steps it: the seed replays the same run.
        auto& stepper = client.test();
        if (!client.LoadFirstScene() || !stepper.StepUntil([&] { return client.ActiveScene() == "Lobby"; }, 60 * 30)) {
            state.SkipWithError("the lobby was not reached");
            return;
        }
        Engine::GameObject* entry = nullptr;
        const bool ready = stepper.StepUntil([&] {
            auto* lobby = Quillory::Lobby::LobbyController::Instance();
            auto* t = lobby && lobby->IsStarted() ? Testing::Finger::FindByName(lobby->transform(), "TrainingButton") : nullptr;
            entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
            auto* loader = Core::SceneLoader::Instance();
            return entry && loader && loader->IsIdle() && !loader->IsFading();
        }, 60 * 20);
        if (!ready || !Testing::Finger::Tap(entry) || !client.test().StepUntil([&] { return client.ActiveScene() == "Tutorial_battle"; }, 60 * 60)) {
            state.SkipWithError("the training match scene did not load");
            return;
        }
        std::optional<Quillory::Match::MatchResult> result;
        using Quillory::Modes::BaseGameModeController;
        auto token = BaseGameModeController::S().MatchFinished.Add([&](Quillory::Match::MatchResult r) { result = r; });
        const double simStart = Engine::Time::time();
        const int64_t frameStart = Engine::Time::frameCount();
        state.ResumeTiming();
        const auto wallStart = std::chrono::steady_clock::now();
        CALLGRIND_TOGGLE_COLLECT;
        const bool finished = client.test().StepUntil([&] { return result.has_value(); }, kMaxMatchFrames);
        CALLGRIND_TOGGLE_COLLECT;
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        state.PauseTiming();
        token.Disconnect();
        if (!finished) {
            state.SkipWithError("the match reached no result");
            return;
        }
        simSeconds += Engine::Time::time() - simStart;
        wallSeconds += wall.count();
        frames += static_cast<double>(Engine::Time::frameCount() - frameStart);
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["sim_s"] = benchmark::Counter(simSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] = wallSeconds > 0 ? simSeconds / wallSeconds : 0;
    state.counters["frames_per_s"] = wallSeconds > 0 ? frames / wallSeconds : 0;
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_TrainingMatch)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
