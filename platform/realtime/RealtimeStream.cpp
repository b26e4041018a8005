/*
 * Builds the error for a failed read, naming the read position and the value count.
 */
#include "platform/realtime/RealtimeStream.h"

#include <string>

namespace Realtime {

void RealtimeStream::ThrowMissing() const {
    throw RealtimeValueError("stream value " + std::to_string(next_) + " missing (" +
                             std::to_string(Values().size()) + " sent)");
}

}  // namespace Realtime
