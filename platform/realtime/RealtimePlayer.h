#pragma once
#include <cstdint>
#include <string>

#include "platform/realtime/RealtimeTable.h"

namespace Realtime {

// One player of a room as every client sees it.
struct RealtimePlayer {
    int32_t actorNumber = -1;
    std::string nickName;
    std::string userId;
    RealtimeTable properties;
    bool isLocal = false;

    bool operator==(const RealtimePlayer& o) const { return actorNumber == o.actorNumber; }
};

}  // namespace Realtime
