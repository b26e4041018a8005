/*
 * Collects a room's callbacks into plain vectors that a test reads after stepping, with optional
 * functions that let it answer from inside the callback.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/realtime/HubRoom.h"
#include "platform/realtime/RoomPlugin.h"

namespace Testing {

// A room plugin whose answers a test scripts; it records what reached it.
class ScriptedPlugin : public Realtime::RoomPlugin {
public:
    struct Call {
        int32_t sender;
        Realtime::RemoteCall call;
    };
    struct PropertySet {
        int32_t sender;
        int32_t actor;
        Realtime::RealtimeTable changes;
    };

    // Left empty, a script is skipped and the plugin only records. The room reference passed in is
    // how a script acts on the room that raised the callback.
    std::function<void(Realtime::HubRoom&, int32_t sender, const Realtime::RemoteCall&)> onCall;
    std::function<void(Realtime::HubRoom&, int32_t actor)> onJoined;

    std::vector<Call> calls;
    std::vector<PropertySet> propertySets;
    // Only the code is kept: an event's sender and content are dropped, and equal codes repeat in
    // arrival order.
    std::vector<uint8_t> eventCodes;
    std::vector<int32_t> joined;
    std::vector<int32_t> left;

    void OnJoined(Realtime::HubRoom& room, int32_t actor) override;
    void OnLeft(Realtime::HubRoom& room, int32_t actor) override;
    void OnCall(Realtime::HubRoom& room, int32_t sender, const Realtime::RemoteCall& call) override;
    void OnEvent(Realtime::HubRoom& room, int32_t sender, uint8_t code, const Realtime::EventContent& content) override;
    void OnPropertiesChanged(Realtime::HubRoom& room, int32_t sender, int32_t actor,
                             const Realtime::RealtimeTable& changes) override;
};

}  // namespace Testing
