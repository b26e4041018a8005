/*
 * Measures what streaming ten moving players costs: the bytes the owners write and the processor
 * time per simulated client-second. MatchRoom puts ten worlds on one in-process hub, and its
 * prefab factory gives each player object a BenchPlayer, an adaptive synchroniser and a
 * MeasuredStream. Stepping the room moves the owned players and runs the worlds in turn, and the
 * streams add their written bytes to one shared total. The room must be connected, joined and
 * filled, in that order, before the count is reset and the timing starts.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "match/player/network/IStreamedPlayer.h"
#include "match/player/network/PlayerMovementSynchAdaptive.h"
#include "match/player/network/PlayerSynchStream.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeHub.h"
#include "platform/realtime/RealtimeStream.h"
#include "platform/realtime/RealtimeView.h"

namespace {

using namespace Quillory::Match;
using Realtime::RealtimeValue;
using Realtime::ValueType;

// A player whose state stays fixed: the setters do nothing, so from frame to frame only the
// transform changes.
struct BenchPlayer : IStreamedPlayer {
    Engine::Transform* t = nullptr;
    bool mine = false;
    Engine::Transform* mainTransform() const override { return t; }
    bool IsInitialized() const override { return true; }
    bool IsKilled() const override { return false; }
    bool IsBot() const override { return false; }
    bool IsMine() const override { return mine; }
    bool IsMoving() const override { return true; }
    void SetMoving(bool) override {}
    bool IsShooting() const override { return false; }
    void SetShooting(bool) override {}
    bool IsProtected() const override { return false; }
    void SetImmortal(bool) override {}
    void SetSecondProtection(bool) override {}
    std::string CurrentTargetId() const override { return "player-7"; }
    void SetCurrentTarget(ITargetable*) override {}
    bool AutoHold() const override { return false; }
    void SetAutoHold(bool) override {}
};

// Estimates the payload of one value, with nothing added for type tags or message headers. A
// string counts two bytes for its length plus its characters, so "player-7" is 10. Types not
// listed count as 8.
size_t WireSize(const RealtimeValue& v) {
    switch (v.Type()) {
        case ValueType::Bool:
        case ValueType::Byte: return 1;
        case ValueType::Int32:
        case ValueType::Float: return 4;
        case ValueType::Vector3: return 12;
        case ValueType::String: return 2 + v.AsString().size();
        default: return 8;
    }
}

// Counts what the owner writes into the stream.
struct MeasuredStream : PlayerSynchStream {
    size_t* bytes = nullptr;
    void OnSerializeView(Realtime::RealtimeStream& s, const Realtime::MessageInfo& info) override {
        // The stream may already hold values when this is called, so only those added by the base
        // class are counted.
        const size_t before = s.Count();
        PlayerSynchStream::OnSerializeView(s, info);
        if (s.IsWriting() && bytes) {
            for (size_t i = before; i < s.Count(); ++i) *bytes += WireSize(s.Values()[i]);
        }
    }
};

// A 10-client room: every client owns one moving player streamed at 20 per second, and moves the
// nine remote copies with the adaptive synchroniser.
struct MatchRoom {
    // Declared before the worlds so that it is destroyed after them; their clients use it by
    // pointer.
    Realtime::RealtimeHub hub;
    std::vector<std::unique_ptr<Engine::World>> worlds;
    std::vector<std::unique_ptr<BenchPlayer>> entities;
    std::vector<Engine::GameObject*> owned;
    size_t bytes = 0;

    explicit MatchRoom(int n) {
        for (int i = 0; i < n; ++i) {
            worlds.push_back(std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>()));
            Engine::World* w = worlds.back().get();
            w->Log().console = false;
            auto& c = Realtime::RealtimeClient::Of(*w);
            c.UseHub(&hub);
            c.SetPrefabFactory([this, w](const std::string& name, glm::vec3 pos, glm::quat) {
                Engine::GameObject* go = w->CreateGameObject(name);
                go->transform()->SetPosition(pos);
                // The object stays inactive while its components are added and wired, and is
                // switched on only when entity, view and links are set.
                go->SetActive(false);
                auto* view = go->AddComponent<Realtime::RealtimeView>();
                auto* synch = go->AddComponent<PlayerMovementSynchAdaptive>();
                auto* s = go->AddComponent<MeasuredStream>();
                auto e = std::make_unique<BenchPlayer>();
                e->t = go->transform();
                s->entity = e.get();
                s->view = view;
                s->bytes = &bytes;
                s->links.playStarted = [] { return true; };
                s->links.roomPlayerCount = [] { return 10; };
                s->synchControllersList.push_back({MovementSynchType::Adaptive, synch});
                entities.push_back(std::move(e));
                go->SetActive(true);
                return go;
            });
            c.ConnectToRegion("sa", "0.1");
        }
        // Each stage gets three frames to pass through the hub before the next one builds on it:
        // connecting, joining, then creating the players.
        Step(3);
        for (auto& w : worlds) Realtime::RealtimeClient::Of(*w).JoinOrCreateRoom("bench");
        Step(3);
        for (auto& w : worlds) {
            auto& c = Realtime::RealtimeClient::Of(*w);
            c.SetSendRate(20);
            c.SetSerializationRate(20);
            owned.push_back(c.Instantiate("Player", glm::vec3(0), glm::quat(1, 0, 0, 0), {false}));
        }
        Step(3);
    }
    // The streams hold raw pointers to the entities. Left to member order, the entities would be
    // destroyed before the worlds, so the worlds are emptied here first.
    ~MatchRoom() {
        while (!worlds.empty()) worlds.pop_back();
    }
    void Step(int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            for (size_t i = 0; i < worlds.size(); ++i) {
                // During the constructor's first steps nothing is owned yet, and the worlds run
                // without moving anything. Afterwards owned[i] belongs to worlds[i]. At 60 frames
                // per second, 0.05 a frame is 3 units per second.
                if (i < owned.size()) {
                    Engine::Transform* t = owned[i]->transform();
                    t->SetPosition(t->position() + glm::vec3(0.05f, 0, 0));
                }
                worlds[i]->Step();
            }
        }
    }
};

// One iteration is 60 simulated seconds at 60 frames per second.
void BM_TenClientStreamMinute(benchmark::State& state) {
    constexpr int kClients = 10;
    constexpr int kSeconds = 60;
    MatchRoom room(kClients);
    // Drops what was written while the room was being set up.
    room.bytes = 0;
    for (auto _ : state) room.Step(kSeconds * 60);
    // One iteration gives 1 x 10 x 60 = 600 client-seconds.
    const double clientSeconds = static_cast<double>(state.iterations()) * kClients * kSeconds;
    state.counters["stream_bytes_per_client_s"] = static_cast<double>(room.bytes) / clientSeconds;
    // Seconds of processing per simulated client-second.
    state.counters["cpu_s_per_client_s"] =
        benchmark::Counter(clientSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TenClientStreamMinute)->Unit(benchmark::kMillisecond);

}  // namespace
