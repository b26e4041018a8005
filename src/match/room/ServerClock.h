#pragma once
#include <cstdint>

namespace Realtime {
class RealtimeClient;
}

namespace Quillory::Match {

// The realtime service's clock in milliseconds. The count itself is 64-bit and never wraps; calls
// carry it as the service's 32-bit stamp, so differences of stamps are taken modulo 2^32.
class ServerClock {
public:
    static int64_t NowMs(const Realtime::RealtimeClient& client);
    // The 32-bit stamp of a millisecond count, as calls carry it.
    static int32_t Stamp(int64_t ms);
    // later − earlier of two stamps, right across a wrap (for gaps below 2^31 ms).
    static int32_t Difference(int32_t later, int32_t earlier);
    // Milliseconds from now until the stamp (negative once it has passed).
    static int32_t MsUntil(const Realtime::RealtimeClient& client, int32_t stamp);
};

}  // namespace Quillory::Match
