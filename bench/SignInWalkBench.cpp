// The executable's walk from the first scene to "Lobby" against the local game server, on the manual
// clock kept in step with real time: wall time, frames (and those the start-up rules wait on their
// own) and the process's peak memory, per fresh install.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bootstrap/Bootstrap.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "signin/AuthSceneController.h"
#include "support/DevServer.h"
#include "support/TestWorld.h"

namespace {

// QUIL_SOURCE_DIR is fixed when the bench is built, so the assets are found whatever directory it
// is run from.
const std::filesystem::path kAssets = std::filesystem::path(QUIL_SOURCE_DIR) / "assets";

// The server starts once, outside the timed loop, while building and tearing down the world falls
// inside it. Each iteration gets a new TestWorld, so no iteration continues from a scene an
// earlier one reached.
void BM_FirstSceneToLobby(benchmark::State& state) {
    Testing::DevServer server({"--game", "--quiet"});
    if (!server.Running()) {
        state.SkipWithError("local game server did not start");
        return;
    }
    double frames = 0, bootFrames = 0;
    for (auto _ : state) {
        Testing::TestWorld tw;
        tw.world().Log().console = false;
        Bootstrap::SetUpWorld(tw.world(), kAssets);
        Bootstrap::UseGameServer("http://127.0.0.1:" + std::to_string(server.Port()));
        auto& scenes = tw.world().Scenes();
        if (!scenes.LoadSceneImmediate(Bootstrap::FirstSceneName(tw.world()))) {
            state.SkipWithError("no first scene");
            return;
        }
        const int64_t start = Engine::Time::frameCount();
        // -1 means the controller has not been seen yet; the predicate below sets this only once,
        // at the first check that finds an instance.
        int64_t bootEnd = -1;
        const bool reached = Testing::StepRealtimeUntil(
            tw,
            [&] {
                if (bootEnd < 0 && Quillory::AuthSceneController::Instance()) bootEnd = Engine::Time::frameCount();
                return scenes.GetActiveScene().name == "Lobby";
            },
            std::chrono::seconds(30));
        if (!reached) {
            state.SkipWithError("the lobby was not reached");
            return;
        }
        frames += static_cast<double>(Engine::Time::frameCount() - start);
        bootFrames += static_cast<double>(bootEnd - start);
    }
    // Read once after the loop, because ru_maxrss is a high-water mark for the whole process and
    // not a figure per iteration.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The sums cover all iterations; kAvgIterations divides them, so 5 walks totalling 3000 frames
    // are shown as 600.
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["boot_frames"] = benchmark::Counter(bootFrames, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// Real time is reported because CPU time would leave out the sleeping between frames.
BENCHMARK(BM_FirstSceneToLobby)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
