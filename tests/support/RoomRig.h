#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeHub.h"
#include "platform/realtime/RemoteCall.h"
#include "support/TestWorld.h"

namespace Testing {

// What the room plugin saw, as the recording plugin of either backend keeps it.
struct PluginRecords {
    struct Call {
        int32_t sender;
        Realtime::RemoteCall call;
    };
    struct PropertySet {
        int32_t sender;
        int32_t actor;
        Realtime::RealtimeTable changes;
    };
    std::vector<Call> calls;
    std::vector<PropertySet> propertySets;
    std::vector<uint8_t> eventCodes;
    std::vector<int32_t> joined;
    std::vector<int32_t> left;
};

// How the recording plugin answers: not at all, or a call to the sender alone with the sender's
// actor before the call's arguments.
enum class PluginScript { Record, Echo };

// Several clients, each in its own TestWorld, on one realtime backend, stepped together in the order
// they were added: the in-process hub (HubRig) or the self-hosted service (ServiceRig). A room test
// written against this runs unchanged on both.
class RoomRig {
public:
    virtual ~RoomRig() = default;
    virtual const char* Name() const = 0;
    // False when the backend could not start (the test fails with the reason logged).
    virtual bool Ready() const { return true; }

    virtual TestWorld& AddClient() = 0;
    virtual size_t Count() const = 0;
    virtual TestWorld& World(size_t i) = 0;
    Realtime::RealtimeClient& Client(size_t i) { return Realtime::RealtimeClient::Of(World(i).world()); }
    // One client leaves as a closed app would (its world ends with the rig); returns once the
    // backend has seen it go.
    virtual void RemoveClient(size_t i) = 0;

    // One frame of every world, in order; each world sees what the others sent before its frame.
    virtual void Step(int frames = 1) = 0;
    bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);
    // Connects client i and joins (or creates) the room; steps until it is in.
    bool ConnectAndJoin(size_t i, const std::string& room, const Realtime::RoomOptions& options = {});

    // Rooms created from now on get the recording plugin at actor 0.
    virtual void AttachPlugin(PluginScript script = PluginScript::Record) = 0;
    virtual PluginRecords Plugin(const std::string& room) = 0;
    virtual void ClearPlugin(const std::string& room) = 0;
    // Sent as the plugin (actor 0); no actors: everyone in the room.
    virtual void RaiseFromPlugin(const std::string& room, uint8_t code, const Realtime::EventContent& content) = 0;
    virtual void CallFromPlugin(const std::string& room, int32_t viewId, uint8_t code, Realtime::RealtimeList args) = 0;

    // The service side of things.
    virtual void SetRoomOpen(const std::string& room, bool open) = 0;
    virtual void DropClient(size_t i, Realtime::DisconnectCause cause) = 0;
    virtual void SetAppVersion(const std::string& version) = 0;
    // Latency and loss from client `from` (none: the service and its plugin) to client `to`.
    virtual void ScriptLink(std::optional<size_t> from, size_t to, Realtime::LinkScript script) = 0;

    static constexpr const char* kAppVersion = "0.1";
};

}  // namespace Testing
