#pragma once
#include <cstdint>

namespace Realtime {

// Who sent a delivery and when, as the service reports it (never taken from the arguments).
struct MessageInfo {
    int32_t sender = -1;     // actor number; 0 is the room plugin
    int32_t viewId = 0;
    double timestamp = 0.0;  // server time of sending, seconds
    int32_t stamp = 0;       // the same in milliseconds, wrapping
};

}  // namespace Realtime
