/*
 * Holds a duration as one signed 64-bit tick count and derives the other views of it by division.
 * The floating-point factories go through FromMilliseconds, which rounds and range-checks, while
 * whole seconds take an exact integer path. The component accessors give what is left within the
 * next larger unit; the Total accessors give the whole span as a fraction of one unit.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Engine {

// A duration in 100-nanosecond ticks, with the original runtime's component and total accessors.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    // Whole seconds; throws std::overflow_error beyond the representable range.
    static TimeSpan FromSeconds(int64_t seconds) {
        // Dividing the limits keeps the check itself from overflowing; the largest count accepted
        // is 922'337'203'685 seconds.
        if (seconds > std::numeric_limits<int64_t>::max() / TicksPerSecond ||
            seconds < std::numeric_limits<int64_t>::min() / TicksPerSecond) {
            throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
        }
        return TimeSpan(seconds * TicksPerSecond);
    }
    // Fractional seconds, rounded to the millisecond as the original did.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }
    static TimeSpan FromMilliseconds(double ms) {
        if (std::isnan(ms)) throw std::overflow_error("TimeSpan does not accept floating point Not-a-Number values.");
        // Halves round away from zero: 2.5 ms becomes 3 and -2.5 ms becomes -3, while 0.4 ms
        // becomes 0.
        const double rounded = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
        const double ticks = rounded * static_cast<double>(TicksPerMillisecond);
        // The bound is 2^63, the first value too large for int64_t, so the cast below stays
        // defined. Infinities fail here too.
        if (!(ticks < 9.2233720368547758e18 && ticks > -9.2233720368547758e18)) {
            throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
        }
        return TimeSpan(static_cast<int64_t>(ticks));
    }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000.0); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    // Division truncates toward zero and the remainder keeps the sign, so a span of -90 minutes
    // has Hours() -1 and Minutes() -30.
    constexpr int32_t Hours() const { return static_cast<int32_t>((ticks_ / TicksPerHour) % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>((ticks_ / TicksPerMinute) % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>((ticks_ / TicksPerSecond) % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>((ticks_ / TicksPerMillisecond) % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    // Ninety minutes give 1.5 here, but 1 from Hours().
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

}  // namespace Engine
