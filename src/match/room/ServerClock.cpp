/*
 * Turns the service's time in seconds into 64-bit milliseconds and into 32-bit stamps that may
 * wrap.
 */
#include "match/room/ServerClock.h"

#include <cmath>

#include "platform/realtime/RealtimeClient.h"

namespace Quillory::Match {

int64_t ServerClock::NowMs(const Realtime::RealtimeClient& client) {
    const double ms = std::floor(client.ServerTime() * 1000.0);
    if (!std::isfinite(ms) || ms < 0.0) return 0;
    // Casting a double beyond the int64_t range is undefined, so it saturates.
    if (ms > 9.0e18) return INT64_MAX;
    return static_cast<int64_t>(ms);
}

int32_t ServerClock::Stamp(int64_t ms) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms))); }

int32_t ServerClock::Difference(int32_t later, int32_t earlier) {
    // Unsigned subtraction wraps where signed would overflow: later -2147483647 minus earlier
    // 2147483647 gives 2.
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

int32_t ServerClock::MsUntil(const Realtime::RealtimeClient& client, int32_t stamp) {
    return Difference(stamp, Stamp(NowMs(client)));
}

}  // namespace Quillory::Match
