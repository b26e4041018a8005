#include "platform/realtime/RealtimeStream.h"

#include <string>

namespace Realtime {

const RealtimeValue& RealtimeStream::ReceiveNext() {
    const RealtimeList& values = Values();
    if (writing_ || next_ >= values.size()) {
        throw RealtimeValueError("stream value " + std::to_string(next_) + " missing (" +
                                 std::to_string(values.size()) + " sent)");
    }
    return values[next_++];
}

}  // namespace Realtime
