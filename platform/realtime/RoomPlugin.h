#pragma once
#include <cstdint>

#include "platform/realtime/EventContent.h"
#include "platform/realtime/RealtimeTable.h"
#include "platform/realtime/RemoteCall.h"

namespace Realtime {

class HubRoom;

// Server-side code of a room on the hub, actor 0: it sees the room's traffic and answers the
// calls addressed to the plugin through the room's send operations.
class RoomPlugin {
public:
    virtual ~RoomPlugin() = default;
    virtual void OnCreated(HubRoom& /*room*/) {}
    virtual void OnJoined(HubRoom& /*room*/, int32_t /*actor*/) {}
    virtual void OnLeft(HubRoom& /*room*/, int32_t /*actor*/) {}
    // A call addressed to the plugin.
    virtual void OnCall(HubRoom& /*room*/, int32_t /*sender*/, const RemoteCall& /*call*/) {}
    // Every event a player raises in the room, whoever it is addressed to.
    virtual void OnEvent(HubRoom& /*room*/, int32_t /*sender*/, uint8_t /*code*/, const EventContent& /*content*/) {}
    // Accepted property changes (actor -1: the room's), only the changed entries.
    virtual void OnPropertiesChanged(HubRoom& /*room*/, int32_t /*sender*/, int32_t /*actor*/,
                                     const RealtimeTable& /*changes*/) {}
};

}  // namespace Realtime
