// The whole lobby walk (scripts/lobby-walk.json, both clients) against the local game server, on the
// manual clock in step with real time, beside the sign-in walk it starts with: wall time, frames,
// the client process's peak memory and the server's round trips (messages it received), for the
// sign-in part and the lobby's own part (the walk less the sign-in).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "LobbyWalk.h"
#include "bootstrap/ClientStart.h"
#include "platform/engine/Time.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/RealtimeService.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kRoot = std::filesystem::path(QUIL_SOURCE_DIR);
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// On Linux ru_maxrss is in kilobytes, so 524288 comes out as 512 MB. It is a high-water mark for
// the whole life of this process: it never goes down, and it cannot be split between the sign-in
// and the lobby part.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Takes three snapshots of the clock, the frame count and the server's event count: before the
// first scene, on reaching the lobby and at the end of the walk. The differences are added up over
// the iterations. Any failed stage skips the benchmark with an error, so a partial walk yields no
// averages.
void BM_LobbyWalk(benchmark::State& state) {
    double signinSeconds = 0, lobbySeconds = 0, signinFrames = 0, lobbyFrames = 0, signinTrips = 0, lobbyTrips = 0;
    for (auto _ : state) {
        Testing::DevServer server({"--game"});
        if (!server.Running()) {
            state.SkipWithError("local game server did not start");
            return;
        }
        std::ifstream modes(kRoot / "scripts" / "lobby-walk-modes.json");
        server.Command({{"cmd", "config"}, {"name", "GameModes_v_1"}, {"val", Engine::Json::parse(modes)}});
        // The ranked battles and the squad's match need the realtime service, as scripts/run.sh --walk starts it.
        Testing::RealtimeService realtime({"--plugin", (kRoot / "tools" / "realtime-server" / "match-plugin.js").string()});
        if (!realtime.Running()) {
            state.SkipWithError("the realtime service did not start");
            return;
        }
        Testing::ClientWorld::Options o;
        // The client keeps a pointer to the server, so the server has to outlive it. Locals are
        // destroyed in reverse order, which takes the walk and the client down before both
        // services.
        o.server = &server;
        o.realtime = realtime.Address();
        o.autopilot = true;
        Testing::ClientWorld client(o);
        client.test().world().Log().console = false;
        std::string error;
        auto walk = LobbyWalk::Load((kRoot / "scripts" / "lobby-walk.json").string(), error);
        if (!walk) {
            state.SkipWithError(error.c_str());
            return;
        }
        Bootstrap::ClientStart other;
        other.dataRoot = Testing::ClientWorld::Assets();
        // The walk's other client talks to the same two services but gets a data folder of its own
        // below the first client's, so the two do not share one folder.
        other.dataFolder = client.dataFolder() / "walk-clients";
        other.server = "http://127.0.0.1:" + std::to_string(server.Port());
        other.realtime = realtime.Address();
        other.autopilot = true;
        walk->SetClientStart(other);

        // Read only after both services are up and the client and walk are built, so their
        // start-up is in none of the counters.
        const auto t0 = Clock::now();
        const int64_t f0 = Engine::Time::frameCount();
        const size_t r0 = server.Reports("event").size();
        if (!client.LoadFirstScene() || !client.UntilScene("Lobby", std::chrono::seconds(30))) {
            state.SkipWithError("the lobby was not reached");
            return;
        }
        const auto t1 = Clock::now();
        const int64_t f1 = Engine::Time::frameCount();
        const size_t r1 = server.Reports("event").size();

        Testing::TestWorld& tw = client.test();
        tw.clock().SetStep(1.0 / 60.0);
        auto outcome = LobbyWalk::Outcome::Running;
        auto next = Clock::now();
        // The cap of 60000 frames is about 1000 seconds of real time. A walk that reaches it is
        // still Running and is reported below as not finished.
        for (int frame = 0; frame < 60000 && outcome == LobbyWalk::Outcome::Running; ++frame) {
            // The deadline moves on from the previous deadline, not from the present time, so one
            // slow frame does not shift all later ones: the following sleeps return at once until
            // the loop has caught up. Integer division makes the step 16666 microseconds.
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
            tw.Step();
            outcome = walk->Step(tw.world());
        }
        if (outcome != LobbyWalk::Outcome::Finished) {
            state.SkipWithError(("the walk did not finish: " + walk->Reason()).c_str());
            return;
        }
        const auto t2 = Clock::now();
        const int64_t f2 = Engine::Time::frameCount();
        const size_t r2 = server.Reports("event").size();
        signinSeconds += Seconds(t1 - t0);
        lobbySeconds += Seconds(t2 - t1);
        signinFrames += static_cast<double>(f1 - f0);
        lobbyFrames += static_cast<double>(f2 - f1);
        signinTrips += static_cast<double>(r1 - r0);
        lobbyTrips += static_cast<double>(r2 - r1);
        // Assigned, not summed, so with several iterations these two would show the last walk
        // only.
        state.counters["steps_passed"] = walk->Passed();
        state.counters["steps_skipped"] = walk->Skipped();
    }
    using C = benchmark::Counter;
    // The sums cover all iterations; kAvgIterations divides them by the iteration count when
    // reported.
    state.counters["signin_s"] = C(signinSeconds, C::kAvgIterations);
    state.counters["lobby_s"] = C(lobbySeconds, C::kAvgIterations);
    state.counters["signin_frames"] = C(signinFrames, C::kAvgIterations);
    state.counters["lobby_frames"] = C(lobbyFrames, C::kAvgIterations);
    state.counters["signin_trips"] = C(signinTrips, C::kAvgIterations);
    state.counters["lobby_trips"] = C(lobbyTrips, C::kAvgIterations);
    state.counters["peak_rss_MB"] = PeakMegabytes();
}
BENCHMARK(BM_LobbyWalk)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
