// The game's socket client side by side with the official JavaScript socket.io client, against one
// local game server started once, alternating the two clients for several rounds.
//
// Our client is measured as the game sees it: requests through WebSocketManager, replies handed to
// the main thread through the world's queue and picked up by a component's Update. Two figures:
//   in-engine, 60 frames/s  frames stepped at 60 Hz as the client executable does (what the game
//                            reaches; sequential requests are bounded by the frame rate)
//   unthrottled             a frame is stepped as soon as the I/O thread has queued a reply (no frame
//                            cap; comparable with the JS client, which has no frames)
// Usage: socket_bench [--rounds N] [--quick] [Google Benchmark flags]
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/websocket/SocketIoManager.h"
#include "support/DevServer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Engine::Json;

// One load, run alike by both clients. The name is part of the result key and is also the argument
// that tells the JavaScript client which load to run.
struct Workload {
    const char* name;
    const char* event;
    int window;       // requests in flight
    size_t blobSize;  // payload bytes besides the ids
    int roundTrips;
};

// The result of one run. A default-constructed value, with roundTrips at 0, is what a failed run
// returns, and Report turns it into a skipped benchmark.
struct Figures {
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    double cpuSeconds = 0;
    // For our client this is the peak of the whole bench process so far. It never falls, so a
    // later run also carries the peak of the runs before it.
    double peakRssKb = 0;
    int roundTrips = 0;
    // Stays 0 for the JavaScript client, and Report then leaves the counter out.
    double framesPerRoundTrip = 0;
};

// Bench-only state: the server shared by every run, and the figures each run leaves for the summary.
Testing::DevServer* gServer = nullptr;
// Keyed by client and workload, such as "ours/seq", "js/seq" or "engine/seq", with one entry per
// successful run. main takes medians over the entries after all benchmarks have run.
std::map<std::string, std::vector<Figures>> gResults;

// User plus system time of all threads in this process, so the I/O thread's work counts as well as
// the main thread's. Callers subtract two readings.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return s(u.ru_utime) + s(u.ru_stime);
}

double PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss);
}

// Sorts the caller's vector in place, so its order of arrival is lost. The index is size * p
// rounded down: 120 samples at 0.5 give element 60. The clamp keeps p = 1 inside the vector.
double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(static_cast<double>(v.size()) * p))];
}

// Keeps `window` requests in flight from Update, as game code polls its tasks.
class RequestDriver : public Engine::Behaviour {
  public:
    Quillory::WebSocketManager* socket = nullptr;
    Workload work{};
    std::string blob;
    std::vector<double> latenciesMs;
    int sent = 0;

    // Counts replies, not requests sent, so the run goes on until the last window has drained.
    bool Done() const { return static_cast<int>(latenciesMs.size()) >= work.roundTrips; }

    // Finished requests are collected before new ones are sent, so a slot freed in this frame is
    // filled again in the same frame. All replies found in one frame share one timestamp, so a
    // latency includes the wait until the frame that picked the reply up.
    void Update() override {
        const auto now = Clock::now();
        for (size_t i = 0; i < inflight_.size();) {
            if (inflight_[i].task.IsCompleted()) {
                latenciesMs.push_back(
                    std::chrono::duration<double, std::milli>(now - inflight_[i].at).count());
                // The last entry takes the finished one's place and i stays put, because the entry
                // moved here has not been checked yet. The order of inflight_ carries no meaning.
                inflight_[i] = std::move(inflight_.back());
                inflight_.pop_back();
            } else {
                ++i;
            }
        }
        // The second condition stops refilling at the total: with a window of 64 and 40000 trips,
        // 64 go out in the first frame and nothing more once sent reaches 40000.
        while (static_cast<int>(inflight_.size()) < work.window && sent < work.roundTrips) {
            // Each request gets its own payload object, since the pointer is handed over to
            // Request.
            auto payload = std::make_shared<Json>(Json::object());
            if (!blob.empty()) (*payload)["blob"] = blob;
            // Braced initialisers are evaluated left to right, so the clock is read after Request
            // returns and the time spent inside that call is not part of the latency.
            inflight_.push_back({socket->Request(work.event, std::move(payload)), Clock::now()});
            ++sent;
        }
    }

  private:
    struct InFlight {
        Engine::Task<Quillory::SocketResponse> task;
        Clock::time_point at;
    };
    std::vector<InFlight> inflight_;
};

// Unthrottled steps again as soon as work is queued; Fps60 holds frames to a fixed schedule.
enum class Pace { Unthrottled, Fps60 };

// Waits until the I/O thread has queued work for the main thread (or a short while has passed).
void WaitForIo(Engine::World& world) {
    // The 5 ms cap returns control to the calling loops even when nothing arrives, so that they
    // can check their own time limits.
    world.Queue().WaitForWork(std::chrono::milliseconds(5));
}

// The world's signed-in socket to the local game server, open unless it did not open in 10 s.
Quillory::WebSocketManager& ConnectedSocket(Engine::World& world) {
    // Setting the variable to any value, even an empty one, turns the console log on.
    world.Log().console = std::getenv("QUIL_BENCH_LOG") != nullptr;
    auto& m = Quillory::WebSocketManager::EnsureInstance();
    Quillory::AuthorizationState::Current().EnterAuthorized();
    m.SetUrl(gServer->Url());
    m.Connect();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // Frames are stepped while waiting so that work queued by the I/O thread gets run on this
    // thread. On a timeout the manager is still returned, so callers have to check IsOpen.
    while (!m.IsOpen() && Clock::now() < deadline) {
        WaitForIo(world);
        world.Step();
    }
    return m;
}

// Each run has its own world and connection. The scope is entered before ConnectedSocket because
// the manager is reached through a static call that takes no world.
Figures RunOurs(const Workload& w, Pace pace) {
    Figures f;
    Engine::World world(std::make_unique<Engine::SystemClock>());
    Engine::World::Scope scope(world);
    auto& m = ConnectedSocket(world);
    if (!m.IsOpen()) return f;
    auto* driver = Engine::GameObject::Create("RequestDriver")->AddComponent<RequestDriver>();
    driver->socket = &m;
    driver->work = w;
    driver->blob.assign(w.blobSize, 'x');
    // The baselines are taken after the connection is open and the driver is set up, so neither
    // counts towards the rate or the CPU time.
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    const int64_t frame0 = world.TimeData().frameCount;
    auto next = t0;
    // A run that hits the limit still yields figures, based on the replies that did arrive.
    const auto limit = t0 + std::chrono::seconds(120);
    while (!driver->Done() && Clock::now() < limit) {
        if (pace == Pace::Fps60) {
            world.Step();
            // Each deadline is added to the previous deadline and not to the current time, so a
            // late frame does not shift the ones after it. The division is integral and gives
            // 16666 microseconds.
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
        } else {
            world.Step();
            // Without this check the run would wait up to 5 ms after the last reply, and that idle
            // time would lower the measured rate.
            if (!driver->Done()) WaitForIo(world);
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    f.cpuSeconds = CpuSeconds() - cpu0;
    f.roundTrips = static_cast<int>(driver->latenciesMs.size());
    f.perSecond = f.roundTrips / seconds;
    // Multiplying by the window gives the frames one request stays in flight, not the frames per
    // completed reply: 7680 trips in 240 frames with 64 in flight give 240 / 7680 * 64 = 2.
    f.framesPerRoundTrip =
        f.roundTrips ? static_cast<double>(world.TimeData().frameCount - frame0) / f.roundTrips * w.window
                     : 0;
    f.p50Ms = Percentile(driver->latenciesMs, 0.5);
    f.p99Ms = Percentile(driver->latenciesMs, 0.99);
    f.peakRssKb = PeakRssKb();
    m.Close();
    // One more frame lets any work queued for the main thread around the close run while the world
    // still exists.
    world.Step();
    return f;
}

// A burst of 10,000 server events arriving at once: main-thread time spent in the frames that
// handle it, and how many frames that took (stepped unthrottled).
struct BurstFigures {
    // Main-thread time for the complete burst; left at 0 when not all events arrived.
    double stepMs = 0;
    int64_t frames = 0;
    bool inOrder = false;
};

// Waiting for the I/O thread is kept out of the measured time; only frames that delivered at least
// one event are added up.
BurstFigures RunBurst(int count) {
    BurstFigures f;
    Engine::World world(std::make_unique<Engine::SystemClock>());
    Engine::World::Scope scope(world);
    auto& m = ConnectedSocket(world);
    if (!m.IsOpen()) return f;
    int seen = 0;
    bool ordered = true;
    m.Manager()->Socket(Quillory::WebSocketManager::kNamespace).On("burst", [&](Engine::SocketIoPacket& p) {
        // In a Socket.IO event packet element 0 is the event name, so the first argument is
        // element 1.
        const Json& d = p.data[1];
        // The events have to be numbered from 0 without gaps. A missing "n" reads as -1, which
        // never equals the count, so it also marks the burst as out of order.
        ordered = ordered && d.value("n", -1) == seen;
        ++seen;
    });
    // The handler is registered before the server is told to send, so the first events cannot
    // arrive unheard.
    if (!gServer->Command(Json{{"cmd", "burst"}, {"event", "burst"}, {"count", count}})) return f;
    const auto limit = Clock::now() + std::chrono::seconds(30);
    double stepSeconds = 0;
    while (seen < count && Clock::now() < limit) {
        WaitForIo(world);
        // Read after WaitForIo, so that the step alone is timed.
        const auto t0 = Clock::now();
        const int before = seen;
        world.Step();
        if (seen > before) {
            stepSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
            ++f.frames;
        }
    }
    f.stepMs = seen == count ? stepSeconds * 1000 : 0;
    f.inOrder = ordered && seen == count;
    m.Close();
    world.Step();
    return f;
}
BurstFigures gBurst;

// Runs the JavaScript client as a child process and reads one JSON object from its output. Window
// and blob size are not passed on, so what the script uses for a given name has to agree with the
// workload table in main.
Figures RunReference(const Workload& w) {
    Figures f;
    const std::string cmd = "node " QUIL_SOURCE_DIR "/tools/bench/reference-client.js " + gServer->Url() +
                            " " + w.name + " " + std::to_string(w.roundTrips);
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return f;
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    // With exceptions off, malformed or empty output gives a discarded value, which is not an
    // object, so a script that failed to run ends as empty Figures.
    auto j = Json::parse(out, nullptr, false);
    if (!j.is_object()) return f;
    f.perSecond = j.value("perSecond", 0.0);
    f.p50Ms = j.value("p50Ms", 0.0);
    f.p99Ms = j.value("p99Ms", 0.0);
    f.cpuSeconds = j.value("cpuSeconds", 0.0);
    f.peakRssKb = j.value("peakRssKb", 0.0);
    f.roundTrips = j.value("roundTrips", 0);
    return f;
}

// Failed runs are skipped before anything is stored, so they cannot pull a median down.
void Report(benchmark::State& state, const std::string& key, const Figures& f) {
    if (f.roundTrips == 0) {
        state.SkipWithError("no round trip completed");
        return;
    }
    // Manual timing needs the duration, which is recovered from the rate: 10000 trips at 5000 per
    // second give 2 s. The lower bound keeps a rate of 0 from dividing by zero.
    state.SetIterationTime(f.roundTrips / std::max(f.perSecond, 1e-9));
    state.counters["round_trips_per_s"] = f.perSecond;
    state.counters["p50_ms"] = f.p50Ms;
    state.counters["p99_ms"] = f.p99Ms;
    // Scaled to 10000 trips so that workloads of different length compare: 0.5 s over 2000 trips
    // is shown as 2.5.
    state.counters["cpu_s_per_10k"] = f.cpuSeconds / f.roundTrips * 10000;
    state.counters["peak_rss_mb"] = f.peakRssKb / 1024;
    if (f.framesPerRoundTrip > 0) state.counters["frames_per_round_trip"] = f.framesPerRoundTrip;
    gResults[key].push_back(f);
}

// Takes a copy, so the caller's order is kept. For an even count it returns the upper of the two
// middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A key without results, for example when a filter left its benchmark out, gives 0.
template <class Get>
double MedianOf(const std::string& key, Get get) {
    std::vector<double> v;
    for (const auto& f : gResults[key]) v.push_back(get(f));
    return Median(v);
}

}  // namespace

// The bench's own flags are taken out first and the rest goes to Google Benchmark. Benchmarks are
// then registered, run, and summarised from what they left in gResults and gBurst.
int main(int argc, char** argv) {
    int rounds = 3;
    bool quick = false;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // A final --rounds without a number is passed on as an unknown argument. Text that is not
        // a number reads as 0 and is raised to 1.
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());

    Testing::DevServer server({"--quiet"});
    if (!server.Running() || !server.Command(Json{{"cmd", "reply"}, {"event", "*"}, {"echo", true}})) {
        std::fprintf(stderr, "the local game server did not start (run scripts/install-deps.sh)\n");
        return 1;
    }
    // The server is a local of main, and the benchmarks that use this pointer all run before main
    // returns.
    gServer = &server;

    const int scale = quick ? 10 : 1;
    const std::vector<Workload> workloads = {
        {"seq", "get_time", 1, 0, 10000 / scale},
        {"inflight", "get_time", 64, 0, 40000 / scale},
        {"echo64k", "get_time", 1, 64 * 1024, 2000 / scale},
    };
    // Our client and the JavaScript one are registered in turn for each workload, so slow drift of
    // the machine affects both sides alike. One iteration is enough, as a single run already makes
    // many round trips.
    for (int r = 1; r <= rounds; ++r) {
        for (const auto& w : workloads) {
            const std::string suffix = std::string(w.name) + "/round:" + std::to_string(r);
            benchmark::RegisterBenchmark(("ours_unthrottled/" + suffix).c_str(),
                                         [w](benchmark::State& s) {
                                             for (auto _ : s)
                                                 Report(s, std::string("ours/") + w.name,
                                                        RunOurs(w, Pace::Unthrottled));
                                         })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("js_client/" + suffix).c_str(),
                                         [w](benchmark::State& s) {
                                             for (auto _ : s)
                                                 Report(s, std::string("js/") + w.name, RunReference(w));
                                         })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    // A sequential client completes at most one trip per frame, so 120 trips take at least about 2
    // s at 60 frames/s. This count does not shrink with --quick.
    const Workload inEngine{"seq", "get_time", 1, 0, 120};
    benchmark::RegisterBenchmark("ours_in_engine_60fps/seq",
                                 [inEngine](benchmark::State& s) {
                                     for (auto _ : s) Report(s, "engine/seq", RunOurs(inEngine, Pace::Fps60));
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // At most 64 replies can complete per frame, so 64 * 120 trips again need at least 120 frames.
    const Workload inEngine64{"inflight", "get_time", 64, 0, 64 * 120};
    benchmark::RegisterBenchmark("ours_in_engine_60fps/inflight",
                                 [inEngine64](benchmark::State& s) {
                                     for (auto _ : s)
                                         Report(s, "engine/inflight", RunOurs(inEngine64, Pace::Fps60));
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("ours_burst_10000_events",
                                 [](benchmark::State& s) {
                                     for (auto _ : s) {
                                         gBurst = RunBurst(10000);
                                         s.SetIterationTime(gBurst.stepMs / 1000);
                                         s.counters["main_thread_ms"] = gBurst.stepMs;
                                         s.counters["frames"] = static_cast<double>(gBurst.frames);
                                         if (!gBurst.inOrder)
                                             s.SkipWithError("burst incomplete or out of order");
                                     }
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    // Has to finish before the summary below, which reads the results it fills in.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    auto rate = [](const Figures& f) { return f.perSecond; };
    auto p50 = [](const Figures& f) { return f.p50Ms; };
    auto p99 = [](const Figures& f) { return f.p99Ms; };
    auto cpu = [](const Figures& f) { return f.roundTrips ? f.cpuSeconds / f.roundTrips * 10000 : 0.0; };
    auto rss = [](const Figures& f) { return f.peakRssKb / 1024; };
    // Rates are divided ours by JS and times JS by ours, so in every row a ratio above 1 is in our
    // favour. A zero divisor gives 0.
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf(
        "\nMedians of %d alternating rounds; ours = unthrottled frames (stepped as replies are queued).\n",
        rounds);
    std::printf("%-40s %14s %14s %8s\n", "workload", "ours", "JS client", "ratio");
    for (const auto& w : workloads) {
        const std::string o = std::string("ours/") + w.name, j = std::string("js/") + w.name;
        std::printf("%-40s %14.0f %14.0f %8.2f\n", (std::string(w.name) + " round trips/s").c_str(),
                    MedianOf(o, rate), MedianOf(j, rate), ratio(MedianOf(o, rate), MedianOf(j, rate)));
        std::printf("%-40s %14.3f %14.3f %8.2f\n", (std::string(w.name) + " p50 ms (JS/ours)").c_str(),
                    MedianOf(o, p50), MedianOf(j, p50), ratio(MedianOf(j, p50), MedianOf(o, p50)));
        std::printf("%-40s %14.3f %14.3f %8.2f\n", (std::string(w.name) + " p99 ms (JS/ours)").c_str(),
                    MedianOf(o, p99), MedianOf(j, p99), ratio(MedianOf(j, p99), MedianOf(o, p99)));
        std::printf("%-40s %14.3f %14.3f %8.2f\n", (std::string(w.name) + " CPU s per 10k (JS/ours)").c_str(),
                    MedianOf(o, cpu), MedianOf(j, cpu), ratio(MedianOf(j, cpu), MedianOf(o, cpu)));
    }
    std::printf("%-40s %14.1f %14.1f\n", "peak resident memory MB (process)", MedianOf("ours/seq", rss),
                MedianOf("js/seq", rss));
    const double fpr = MedianOf("engine/seq", [](const Figures& f) { return f.framesPerRoundTrip; });
    std::printf("in engine at 60 frames/s, sequential: %.0f round trips/s, %.2f frames per round trip\n",
                MedianOf("engine/seq", rate), fpr);
    std::printf("in engine at 60 frames/s, 64 in flight: %.0f round trips/s\n",
                MedianOf("engine/inflight", rate));
    // The 10000 has to match the count passed to RunBurst: 25 ms in total is 2.5 us per event.
    std::printf("10,000-event burst: %.1f ms of main-thread time over %lld frames (%.2f us per event)\n",
                gBurst.stepMs, static_cast<long long>(gBurst.frames), gBurst.stepMs * 1000 / 10000);
    // Nagle's algorithm with delayed acknowledgements holds a large frame for about 40 ms.
    const double echoP50 = MedianOf("ours/echo64k", p50);
    std::printf("64 KB round trip p50 %.3f ms: %s\n", echoP50,
                echoP50 < 20 ? "well under the 40 ms delayed-acknowledgement window"
                             : "NOT under the delayed-acknowledgement window");
    return 0;
}
