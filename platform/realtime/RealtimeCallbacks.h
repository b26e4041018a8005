/*
 * Holds the events through which a client reports connection, room, player and view changes to the
 * game. For the changes it handles, the client updates its own state first and raises the event
 * afterwards, so a handler can read the new state or make its next request.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "platform/realtime/MessageInfo.h"
#include "platform/realtime/RealtimeCodes.h"
#include "platform/realtime/RealtimePlayer.h"
#include "platform/realtime/RealtimeStream.h"
#include "platform/realtime/RealtimeTable.h"

namespace Realtime {

class RealtimeView;

// The thirty connection callbacks of the service, in slot order, raised on the main thread
// while the client dispatches its incoming messages.
struct RealtimeCallbacks {
    // Raised just before connectedToMaster when the service accepts the connection; offline mode
    // raises connectedToMaster alone.
    Engine::Event<> connectedToService;                                          // 0
    Engine::Event<> connectedToMaster;                                           // 1
    // An established connection was lost, and disconnected follows. A loss while still connecting
    // raises failedToConnect instead.
    Engine::Event<DisconnectCause> connectionFailed;                             // 2
    Engine::Event<> roomCreated;                                                 // 3
    Engine::Event<const std::string&> customAuthenticationFailed;                // 4
    Engine::Event<const RealtimeTable&> customAuthenticationResponse;            // 5
    Engine::Event<> disconnected;                                                // 6
    Engine::Event<DisconnectCause> failedToConnect;                              // 7
    Engine::Event<> joinedLobby;                                                 // 8
    Engine::Event<> joinedRoom;                                                  // 9
    Engine::Event<> leftLobby;                                                   // 10
    // The client has dropped its room by now, so looking up a player gives null.
    Engine::Event<> leftRoom;                                                    // 11
    Engine::Event<> lobbyStatisticsUpdated;                                      // 12
    Engine::Event<const RealtimePlayer&> roomOwnerSwitched;                      // 13
    Engine::Event<RealtimeView&, int32_t> ownershipRequested;                    // 14: view, requesting actor
    Engine::Event<RealtimeView&, int32_t> ownershipTransferred;                  // 15: view, previous owner
    Engine::Event<int16_t, const std::string&> roomCreationFailed;               // 16: error code, message
    Engine::Event<const RealtimeTable&> roomPropertiesChanged;                   // 17: changed entries
    Engine::Event<const MessageInfo&> networkObjectInstantiated;                 // 18
    Engine::Event<int16_t, const std::string&> roomJoinFailed;                   // 19: error code, message
    Engine::Event<> userLimitReached;                                            // 20
    Engine::Event<const RealtimePlayer&> playerActivityChanged;                  // 21
    Engine::Event<const RealtimePlayer&> playerEntered;                          // 22
    // The player passed here is a copy, as its entry has already been removed from the room.
    Engine::Event<const RealtimePlayer&> playerLeft;                             // 23
    Engine::Event<const RealtimePlayer&, const RealtimeTable&> playerPropertiesChanged;  // 24: changed entries
    Engine::Event<int16_t, const std::string&> randomJoinFailed;                 // 25
    // Raised in both directions: after the observers have written and before the values are sent,
    // and after the observers have read a received stream.
    Engine::Event<RealtimeStream&, const MessageInfo&> streamSerialised;         // 26
    Engine::Event<> roomListUpdated;                                             // 27
    Engine::Event<> friendListUpdated;                                           // 28
    Engine::Event<const RealtimeTable&> webCallResponse;                         // 29

    // The slots run from 0 to 29, so adding a callback raises this count too.
    static constexpr int kSlotCount = 30;
};

}  // namespace Realtime
