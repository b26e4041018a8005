#pragma once
#include <cstdint>
#include <string>

#include "platform/realtime/RealtimeTable.h"

namespace Realtime {

// Options of a room when it is created.
struct RoomOptions {
    bool isOpen = true;
    bool isVisible = true;        // offered to random joins
    int32_t maxPlayers = 0;       // 0: no limit
    std::string pluginOptions;    // the room plugin's parameters, a JSON text
    RealtimeTable properties;     // initial room properties
};

}  // namespace Realtime
