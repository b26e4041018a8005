#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/realtime/EventContent.h"
#include "platform/realtime/RealtimeCodes.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RealtimeRoom.h"
#include "platform/realtime/RoomOptions.h"

namespace Realtime {

enum class MessageKind : int32_t {
    Connect = 0,           // client → service
    ConnectAnswer = 1,     // service → client: refused when cause is not None
    Join = 2,              // client → service
    JoinAnswer = 3,        // service → client: refused when errorCode is not 0
    Leave = 4,
    LeftRoom = 5,
    PlayerEntered = 6,
    PlayerLeft = 7,        // with the owner after the leave
    OwnerChanged = 8,
    SetProperties = 9,     // actor -1: the room's
    PropertiesChanged = 10,
    SetOwner = 11,
    Event = 12,
    Disconnect = 13,
    ConnectionLost = 14,   // raised by the client itself when its backend drops it
};

enum class JoinMode : int32_t { Create = 0, Join = 1, JoinOrCreate = 2, Random = 3 };

// Who receives an event on the service.
enum class Audience : int32_t { Others = 0, All = 1, Actors = 2, Plugin = 3, RoomOwner = 4 };

// One message between a client and its backend. A plain record: each kind uses a few fields.
struct RealtimeMessage {
    // Provided, not defaulted: the queues build messages in place by value-initialisation, which
    // zeroes a record without one whole (664 bytes) before its members are set anyway.
    RealtimeMessage() {}

    MessageKind kind = MessageKind::Event;
    int32_t sender = -1;      // actor number, filled in by the service
    double sentAt = 0.0;      // server time when the service took it

    // connect
    std::string appVersion;
    std::string userId;
    std::string nickName;
    DisconnectCause cause = DisconnectCause::None;

    // rooms
    JoinMode joinMode = JoinMode::Join;
    std::string roomName;
    RoomOptions options;
    int16_t errorCode = 0;
    std::string errorText;
    RealtimeRoom room;        // join answer: the room as joined
    int32_t actor = -1;       // join answer: own actor; player messages: the player; owner: new owner
    bool created = false;
    RealtimePlayer player;    // entered / left

    // properties
    RealtimeTable properties;
    std::optional<RealtimeTable> expected;

    // events
    uint8_t code = 0;
    EventContent content;
    Audience audience = Audience::Others;
    std::vector<int32_t> actors;
    bool keep = false;
    bool reliable = true;

    static RealtimeMessage Of(MessageKind k) {
        RealtimeMessage m;
        m.kind = k;
        return m;
    }
};

}  // namespace Realtime
