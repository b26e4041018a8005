#include "platform/realtime/RealtimeStream.h"

#include <string>

namespace Realtime {

const RealtimeValue& RealtimeStream::ReceiveNext() {
    if (writing_ || next_ >= values_.size()) {
        throw RealtimeValueError("stream value " + std::to_string(next_) + " missing (" +
                                 std::to_string(values_.size()) + " sent)");
    }
    return values_[next_++];
}

}  // namespace Realtime
