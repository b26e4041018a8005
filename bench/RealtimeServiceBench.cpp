// The self-hosted realtime service (tools/realtime-server, a child process on loopback) beside the
// in-process hub, the same cases on each ("backend" arg 0: hub, 1: service):
// - one client's calls echoed by the backend (SenderViaServer): calls per second, one at a time
//   (p50/p99 round trip, as the client's own frame sees it: the call out, the echo dispatched) and
//   pipelined in batches of 100;
// - streamed state updates delivered per second with 10 clients in one room and in 20 rooms of 10,
//   every client streaming one object at 20 per simulated second, the worlds stepped as fast as they
//   go (no lockstep), and for the service its CPU (share of one core) and resident memory per room.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/IStreamObserver.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/HubRig.h"
#include "support/ServiceRig.h"

namespace {

using namespace Realtime;
using Clock = std::chrono::steady_clock;

struct Sink : Engine::Behaviour, IRemoteCallReceiver {
    int64_t calls = 0;
    bool OnEventFired(uint8_t, const RealtimeArgs&) override {
        ++calls;
        return true;
    }
};

// A player-sized stream: a sequence number, position, direction, a few state values.
struct PlayerStream : Engine::Behaviour, IStreamObserver {
    int32_t sequence = 0;
    int64_t received = 0;
    void OnSerializeView(RealtimeStream& s, const MessageInfo&) override {
        if (s.IsWriting()) {
            s.SendNext(sequence++);
            s.SendNext(transform()->position());
            s.SendNext(glm::vec3(1, 0, 0));
            s.SendNext(90.0f);
            for (int i = 0; i < 6; ++i) s.SendNext(i % 2 == 0);
        } else {
            sequence = s.ReceiveNext().AsInt32();
            ++received;
        }
    }
};

std::unique_ptr<Testing::RoomRig> MakeRig(int64_t backend) {
    if (backend == 0) return std::make_unique<Testing::HubRig>();
    return std::make_unique<Testing::ServiceRig>();
}

void UsePlayerPrefab(Testing::TestWorld& tw) {
    Engine::World* w = &tw.world();
    RealtimeClient::Of(*w).SetPrefabFactory([w](const std::string& name, glm::vec3 pos, glm::quat) {
        Engine::GameObject* go = w->CreateGameObject(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<RealtimeView>();
        go->AddComponent<PlayerStream>();
        return go;
    });
}

// One frame of client i as the client's own loop has it: what arrived is taken, then the frame.
void Frame(Testing::RoomRig& rig, size_t i, bool settle) {
    if (settle) rig.Client(i).Settle(std::chrono::seconds(5));
    rig.World(i).Step();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

void BM_OneClientCalls(benchmark::State& state) {
    const int64_t backend = state.range(0);
    const int64_t batch = state.range(1);
    auto rig = MakeRig(backend);
    if (!rig->Ready()) {
        state.SkipWithError("the realtime service did not start");
        return;
    }
    state.SetLabel(rig->Name());
    auto& tw = rig->AddClient();
    Engine::GameObject* go = tw.world().CreateGameObject("Scene");
    auto* view = go->AddComponent<RealtimeView>();
    auto* sink = go->AddComponent<Sink>();
    view->SetViewID(1);
    if (!rig->ConnectAndJoin(0, "calls")) {
        state.SkipWithError("no room");
        return;
    }
    const bool settle = backend != 0;
    std::vector<double> trips;
    for (auto _ : state) {
        const int64_t want = sink->calls + batch;
        const auto start = Clock::now();
        for (int64_t k = 0; k < batch; ++k) view->SendCall(12, RealtimeTarget::SenderViaServer, {int32_t(k), 1.5f});
        for (int guard = 0; sink->calls < want && guard < 10000; ++guard) Frame(*rig, 0, settle);
        trips.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (sink->calls < want) {
            state.SkipWithError("calls were lost");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.counters["p50_us"] = Percentile(trips, 0.50);
    state.counters["p99_us"] = Percentile(trips, 0.99);
}
BENCHMARK(BM_OneClientCalls)
    ->ArgNames({"backend", "batch"})
    ->Args({0, 1})->Args({1, 1})->Args({0, 100})->Args({1, 100})
    ->Iterations(2000)->UseRealTime();

// The service's process: CPU seconds used so far and resident memory in kilobytes.
struct ProcessUse {
    double cpuSeconds = 0;
    double rssKb = 0;
    static ProcessUse Of(int pid) {
        ProcessUse u;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        if (close != std::string::npos) {
            std::istringstream rest(text.substr(close + 2));
            std::string field;
            double utime = 0, stime = 0;
            for (int i = 3; i <= 15 && rest >> field; ++i) {
                if (i == 14) utime = std::stod(field);
                if (i == 15) stime = std::stod(field);
            }
            u.cpuSeconds = (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmRSS:", 0) == 0) u.rssKb = std::stod(line.substr(6));
        }
        return u;
    }
};

void BM_StreamedUpdates(benchmark::State& state) {
    const int64_t backend = state.range(0);
    const int64_t rooms = state.range(1);
    constexpr int64_t kPerRoom = 10;
    auto rig = MakeRig(backend);
    if (!rig->Ready()) {
        state.SkipWithError("the realtime service did not start");
        return;
    }
    state.SetLabel(rig->Name());
    auto* service = backend != 0 ? &static_cast<Testing::ServiceRig&>(*rig).service() : nullptr;
    const ProcessUse idle = service ? ProcessUse::Of(service->Pid()) : ProcessUse{};
    std::vector<PlayerStream*> copies;
    for (int64_t r = 0; r < rooms; ++r) {
        for (int64_t k = 0; k < kPerRoom; ++k) {
            UsePlayerPrefab(rig->AddClient());
            if (!rig->ConnectAndJoin(rig->Count() - 1, "stream-" + std::to_string(r))) {
                state.SkipWithError("no room");
                return;
            }
        }
    }
    for (size_t i = 0; i < rig->Count(); ++i) {
        rig->Client(i).SetSendRate(20);
        rig->Client(i).SetSerializationRate(20);
        rig->Client(i).Instantiate("Player", glm::vec3(float(i), 0, 0), glm::quat(1, 0, 0, 0));
    }
    rig->Step(3);
    for (size_t i = 0; i < rig->Count(); ++i) {
        for (RealtimeView* v : rig->Client(i).Views().Live()) {
            if (!v->IsMine()) copies.push_back(v->gameObject()->GetComponent<PlayerStream>());
        }
    }
    if (copies.size() != static_cast<size_t>(rooms * kPerRoom * (kPerRoom - 1))) {
        state.SkipWithError("not every copy arrived");
        return;
    }
    auto delivered = [&] {
        int64_t n = 0;
        for (auto* c : copies) n += c->received;
        return n;
    };
    const int64_t before = delivered();
    const ProcessUse busyStart = service ? ProcessUse::Of(service->Pid()) : ProcessUse{};
    const auto start = Clock::now();
    for (auto _ : state) {
        for (size_t i = 0; i < rig->Count(); ++i) rig->World(i).Step();
    }
    // What is still on its way counts once it has arrived.
    if (backend != 0) {
        for (size_t i = 0; i < rig->Count(); ++i) rig->Client(i).Settle(std::chrono::seconds(5));
    }
    for (size_t i = 0; i < rig->Count(); ++i) Frame(*rig, i, backend != 0);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const int64_t got = delivered() - before;
    state.counters["updates/s"] = static_cast<double>(got) / wall;
    state.counters["frames/s"] = static_cast<double>(state.iterations()) / wall;
    if (service) {
        const ProcessUse end = ProcessUse::Of(service->Pid());
        state.counters["svc_cpu_core_per_room"] = (end.cpuSeconds - busyStart.cpuSeconds) / wall / static_cast<double>(rooms);
        state.counters["svc_rss_MB_per_room"] = (end.rssKb - idle.rssKb) / 1024.0 / static_cast<double>(rooms);
        state.counters["svc_rss_MB"] = end.rssKb / 1024.0;
    }
}
BENCHMARK(BM_StreamedUpdates)
    ->ArgNames({"backend", "rooms"})
    ->Args({0, 1})->Args({1, 1})->Args({0, 20})->Args({1, 20})
    ->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
