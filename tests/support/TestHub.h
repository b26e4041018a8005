#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeHub.h"
#include "support/ScriptedPlugin.h"
#include "support/TestWorld.h"

namespace Testing {

// Several clients, each in its own TestWorld, on one in-process realtime hub, stepped together
// in the order they were added.
class TestHub {
public:
    TestHub() = default;
    ~TestHub();

    Realtime::RealtimeHub& hub() { return hub_; }
    // A new world whose client uses the hub.
    TestWorld& AddClient();
    size_t Count() const { return worlds_.size(); }
    TestWorld& World(size_t i) { return *worlds_.at(i); }
    Realtime::RealtimeClient& Client(size_t i);
    // One client leaves the hub as a closed app would (its world ends with the rig).
    void RemoveClient(size_t i);

    // One frame of every world, in order.
    void Step(int frames = 1);
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);

    // Rooms created from now on get a ScriptedPlugin; `setup` scripts each one.
    void AttachPlugin(std::function<void(ScriptedPlugin&)> setup = {});
    ScriptedPlugin* Plugin(const std::string& room);

    // Connects client i and joins (or creates) the room; steps until it is in.
    bool ConnectAndJoin(size_t i, const std::string& room, const Realtime::RoomOptions& options = {});

private:
    Realtime::RealtimeHub hub_;
    std::vector<std::unique_ptr<TestWorld>> all_;  // creation order, ended in reverse
    std::vector<TestWorld*> worlds_;                // the clients still here
};

}  // namespace Testing
