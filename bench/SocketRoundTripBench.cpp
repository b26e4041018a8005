// Request/reply round trips through our socket client against the local game server, and the same
// workload through the official JavaScript socket.io client against the same server.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "support/DevServer.h"
#include "platform/engine/World.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"

namespace {

struct Result {
    double perSecond = 0;
    double medianMs = 0;
};
Result ours;  // bench-only state, filled by the benchmark and read by main

void BM_OurClientRoundTrip(benchmark::State& state) {
    Testing::DevServer server({"--quiet"});
    if (!server.Running() || !server.Command(Engine::Json{{"cmd", "reply"}, {"event", "*"}, {"echo", true}})) {
        state.SkipWithError("local game server did not start");
        return;
    }
    Engine::World world(std::make_unique<Engine::SystemClock>());
    Engine::World::Scope scope(world);
    world.Log().console = false;
    auto& m = Quillory::WebSocketManager::EnsureInstance();
    Quillory::AuthorizationState::Current().EnterAuthorized();
    m.SetUrl(server.Url());
    m.Connect();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!m.IsOpen() && std::chrono::steady_clock::now() < deadline) world.Step();
    if (!m.IsOpen()) {
        state.SkipWithError("no connection");
        return;
    }
    std::vector<double> rtt;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto task = m.Request("get_time", std::make_shared<Engine::Json>(Engine::Json::object()));
        while (!task.IsCompleted()) world.Step();
        rtt.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::sort(rtt.begin(), rtt.end());
    ours.perSecond = static_cast<double>(rtt.size()) / seconds;
    ours.medianMs = rtt.empty() ? 0 : rtt[rtt.size() / 2];
    state.counters["round_trips_per_s"] = ours.perSecond;
    state.counters["median_ms"] = ours.medianMs;
    m.Close();
}
BENCHMARK(BM_OurClientRoundTrip)->Iterations(2000)->Unit(benchmark::kMicrosecond);

Result RunReference(int roundTrips) {
    Result r;
    Testing::DevServer server({"--quiet"});
    if (!server.Running() || !server.Command(Engine::Json{{"cmd", "reply"}, {"event", "*"}, {"echo", true}})) return r;
    const std::string cmd = "node " QUIL_SOURCE_DIR "/tools/bench/reference-client.js " + server.Url() + " " +
                            std::to_string(roundTrips);
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    auto j = Engine::Json::parse(out, nullptr, false);
    if (j.is_object()) {
        r.perSecond = j.value("perSecond", 0.0);
        r.medianMs = j.value("medianMs", 0.0);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Result ref = RunReference(2000);
    std::printf("\nround trips per second: ours %.0f, socket.io JS client %.0f, ratio %.2f\n", ours.perSecond,
                ref.perSecond, ref.perSecond > 0 ? ours.perSecond / ref.perSecond : 0.0);
    std::printf("median round trip (ms): ours %.3f, socket.io JS client %.3f, ratio %.2f\n", ours.medianMs,
                ref.medianMs, ours.medianMs > 0 ? ref.medianMs / ours.medianMs : 0.0);
    return 0;
}
