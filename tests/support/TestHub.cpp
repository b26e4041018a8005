#include "support/TestHub.h"

#include "platform/realtime/HubRoom.h"

namespace Testing {

TestHub::~TestHub() {
    // Each TestWorld keeps its world current for its lifetime: end them in reverse order.
    worlds_.clear();
    while (!all_.empty()) all_.pop_back();
}

TestWorld& TestHub::AddClient() {
    all_.push_back(std::make_unique<TestWorld>());
    worlds_.push_back(all_.back().get());
    Realtime::RealtimeClient::Of(worlds_.back()->world()).UseHub(&hub_);
    return *worlds_.back();
}

Realtime::RealtimeClient& TestHub::Client(size_t i) { return Realtime::RealtimeClient::Of(World(i).world()); }

void TestHub::RemoveClient(size_t i) {
    // The client goes as a closed app's would; the world itself waits for the rig's end, because
    // later worlds' scopes nest inside its own: ended out of order, a scope would make a freed world
    // current again.
    Client(i).ReleaseBackend();
    worlds_.erase(worlds_.begin() + static_cast<std::ptrdiff_t>(i));
}

void TestHub::Step(int frames) {
    for (int f = 0; f < frames; ++f) {
        for (auto& w : worlds_) w->Step();
    }
}

bool TestHub::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

void TestHub::AttachPlugin(std::function<void(ScriptedPlugin&)> setup) {
    hub_.SetPluginFactory([setup](const std::string&, const Realtime::RoomOptions&) {
        auto plugin = std::make_unique<ScriptedPlugin>();
        if (setup) setup(*plugin);
        return plugin;
    });
}

ScriptedPlugin* TestHub::Plugin(const std::string& room) {
    Realtime::HubRoom* r = hub_.FindRoom(room);
    return r ? dynamic_cast<ScriptedPlugin*>(r->Plugin()) : nullptr;
}

bool TestHub::ConnectAndJoin(size_t i, const std::string& room, const Realtime::RoomOptions& options) {
    auto& c = Client(i);
    if (!c.IsConnected() && !c.ConnectToRegion("sa", "0.1")) return false;
    if (!StepUntil([&] { return c.IsConnectedAndReady() || c.State() == Realtime::ClientState::Disconnected; }, 10))
        return false;
    if (!c.JoinOrCreateRoom(room, options)) return false;
    return StepUntil([&] { return c.InRoom() || c.State() == Realtime::ClientState::ConnectedToMaster; }, 10) &&
           c.InRoom();
}

}  // namespace Testing
