/*
 * Measures the in-process hub with ten clients in one room: first remote calls sent to all the
 * others, then whole frames with each client streaming a player object. Room builds the worlds,
 * connects them, joins them to the room and steps them in turn. Calls travel from a view through
 * the hub to the Sink on the matching view in the other worlds, while PlayerStream writes on the
 * owner and reads on the copies.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/realtime/IRemoteCallReceiver.h"
#include "platform/realtime/IStreamObserver.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeHub.h"
#include "platform/realtime/RealtimeView.h"

namespace {

using namespace Realtime;

// Counts calls whose first argument is zero or more. The benchmark sends its loop index there, so
// its calls qualify, and the argument has to be read to be counted.
struct Sink : Engine::Behaviour, IRemoteCallReceiver {
    int64_t calls = 0;
    bool OnEventFired(uint8_t, const RealtimeArgs& args) override {
        calls += args.Int32(0) >= 0 ? 1 : 0;
        return true;
    }
};

// A player-sized stream: position, rotation and a few state values.
struct PlayerStream : Engine::Behaviour, IStreamObserver {
    int32_t sequence = 0;
    void OnSerializeView(RealtimeStream& s, const MessageInfo&) override {
        if (s.IsWriting()) {
            s.SendNext(sequence++);
            s.SendNext(transform()->position());
            s.SendNext(glm::vec3(1, 0, 0));
            s.SendNext(90.0f);
            for (int i = 0; i < 6; ++i) s.SendNext(i % 2 == 0);
            s.SendNext(int32_t(-1));
        } else {
            // Values come back in the order they were written. Only the first two of the eleven
            // are taken, so sequence and position must stay at the front.
            sequence = s.ReceiveNext().AsInt32();
            transform()->SetPosition(s.ReceiveNext().AsVector3());
        }
    }
};

// N worlds on one hub, all in one room, each with a scene view 1 carrying a call sink.
struct Room {
    RealtimeHub hub;
    std::vector<std::unique_ptr<Engine::World>> worlds;
    std::vector<RealtimeView*> views;

    explicit Room(int n) {
        for (int i = 0; i < n; ++i) {
            worlds.push_back(std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>()));
            Engine::World* w = worlds.back().get();
            w->Log().console = false;
            auto& c = RealtimeClient::Of(*w);
            c.UseHub(&hub);
            c.SetPrefabFactory([w](const std::string& name, glm::vec3 pos, glm::quat) {
                Engine::GameObject* go = w->CreateGameObject(name);
                go->transform()->SetPosition(pos);
                go->AddComponent<RealtimeView>();
                go->AddComponent<PlayerStream>();
                return go;
            });
            Engine::GameObject* go = w->CreateGameObject("Scene");
            auto* view = go->AddComponent<RealtimeView>();
            go->AddComponent<Sink>();
            // The same ID in every world is what pairs the views up: a call sent on one reaches
            // the Sink beside view 1 in the others.
            view->SetViewID(1);
            views.push_back(view);
            c.ConnectToRegion("sa", "0.1");
        }
        // Connecting gets three frames before the join is asked for, and the join three more
        // before the room is used.
        Step(3);
        for (auto& w : worlds) RealtimeClient::Of(*w).JoinOrCreateRoom("bench");
        Step(3);
    }
    // The worlds go one by one, last first, while the hub their clients point to still exists.
    ~Room() {
        while (!worlds.empty()) worlds.pop_back();
    }
    void Step(int frames = 1) {
        for (int f = 0; f < frames; ++f) {
            for (auto& w : worlds) w->Step();
        }
    }
    RealtimeClient& Client(size_t i) { return RealtimeClient::Of(*worlds[i]); }
};

// Calls from every client to the others, delivered through the hub.
void BM_HubCallDelivery(benchmark::State& state) {
    Room room(10);
    const int64_t perClient = state.range(0);
    int64_t delivered = 0;
    for (auto _ : state) {
        for (auto* v : room.views) {
            for (int64_t k = 0; k < perClient; ++k) v->SendCall(12, RealtimeTarget::Others, {int32_t(k), 1.5f});
        }
        room.Step();
    }
    for (auto* v : room.views) delivered += v->gameObject()->GetComponent<Sink>()->calls;
    // Items are calls sent, while the counter below has calls received. With 10 calls per client
    // an iteration sends 100, each addressed to nine others, so up to 900 deliveries.
    state.SetItemsProcessed(state.iterations() * perClient * 10);
    state.counters["delivered/s"] = benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HubCallDelivery)->Arg(1)->Arg(10)->Arg(50);

// One frame of a 10-player room: every player streams its object at 20 per second.
void BM_RoomFrameAtSendRate(benchmark::State& state) {
    Room room(10);
    for (size_t i = 0; i < room.worlds.size(); ++i) {
        room.Client(i).SetSerializationRate(20);
        room.Client(i).Instantiate("Player", glm::vec3(float(i), 0, 0), glm::quat(1, 0, 0, 0), {false});
    }
    // Lets the new objects reach the other clients before the timing starts.
    room.Step(3);
    for (auto _ : state) room.Step();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoomFrameAtSendRate);

}  // namespace
