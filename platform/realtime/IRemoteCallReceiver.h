#pragma once
#include <cstdint>

#include "platform/realtime/RealtimeArgs.h"

namespace Realtime {

// A component that receives the calls addressed to its object's view; true when it knew the code.
class IRemoteCallReceiver {
public:
    virtual ~IRemoteCallReceiver() = default;
    virtual bool OnEventFired(uint8_t code, const RealtimeArgs& args) = 0;
};

}  // namespace Realtime
