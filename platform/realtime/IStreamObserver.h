#pragma once
#include "platform/realtime/MessageInfo.h"
#include "platform/realtime/RealtimeStream.h"

namespace Realtime {

// A component whose state travels in its view's stream: the owner writes, the others read.
class IStreamObserver {
public:
    virtual ~IStreamObserver() = default;
    virtual void OnSerializeView(RealtimeStream& stream, const MessageInfo& info) = 0;
};

}  // namespace Realtime
