#pragma once
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>

#include "platform/engine/World.h"

namespace Engine {

// The world's calendar clock: the current UTC time and the local time zone. Both are the
// system's unless a test replaces them, so dates and local midnights are deterministic.
class WallClock {
public:
    // Milliseconds since 1970-01-01 UTC.
    std::function<int64_t()> utcNowUnixMs;
    // Offset of local time from UTC in seconds, at a UTC instant given in Unix seconds.
    std::function<int64_t(int64_t)> localOffsetSeconds;

    static WallClock* Current() {
        World* w = World::CurrentOrNull();
        return w ? &w->Get<WallClock>() : nullptr;
    }
    static int64_t NowUnixMs() {
        if (WallClock* c = Current(); c && c->utcNowUnixMs) return c->utcNowUnixMs();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    static int64_t LocalOffsetAt(int64_t utcUnixSeconds) {
        if (WallClock* c = Current(); c && c->localOffsetSeconds) return c->localOffsetSeconds(utcUnixSeconds);
        return SystemOffset(utcUnixSeconds);
    }
    static int64_t SystemOffset(int64_t utcUnixSeconds) {
        const time_t t = static_cast<time_t>(utcUnixSeconds);
        std::tm local{};
        if (!localtime_r(&t, &local)) return 0;
        return static_cast<int64_t>(timegm(&local)) - utcUnixSeconds;
    }
};

}  // namespace Engine
