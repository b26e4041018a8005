#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/DateTime.h"
#include "platform/engine/Text.h"
#include "platform/engine/TimeSpan.h"

namespace Core {

// Unix time, server date parsing and the localised duration texts of the screens.
// Whole seconds are always truncated, never rounded.
class HollTime {
public:
    struct Statics {
        // Localisation lookup of a key; the key itself while none is installed.
        std::function<std::string(const std::string&)> localize;
    };
    static void SetLocalizer(std::function<std::string(const std::string&)> localize);
    static std::string Localize(const std::string& key);

    static Engine::DateTime UnixEpoch();
    static int64_t UnixNowSeconds();
    static Engine::DateTime FromUnixSeconds(int64_t seconds);
    // Seconds from the epoch to the wall-clock value; the kind is not converted.
    static int64_t ToUnixSeconds(const Engine::DateTime& dateTime);
    static int64_t ToUnixSecondsUtc(const Engine::DateTime& dateTime);
    // The next local midnight on the same local wall-clock scale as ToUnixSecondsUtc.
    static int64_t NextMidnightSeconds();
    // "yyyy-MM-ddTHH:mm:ss.fffZ" as UTC, else the general form converted to UTC; throws
    // Engine::FormatError when neither form parses.
    static Engine::DateTime ParseServerDateUtc(const std::optional<std::string>& text);

    static std::string FormatRemaining(int64_t seconds, std::string_view separator = ":", bool daysFirst = false,
                                       bool hoursAndMinutesOnly = false);
    static std::string FormatMinutesSeconds(int64_t seconds, std::string_view separator = ":");
    static std::string FormatDuration(int64_t seconds, std::string_view separator = " ",
                                      std::string_view numberFormat = "", bool noLabels = false,
                                      bool noSeconds = false);
    static std::string FormatClockOrDays(int64_t seconds);
    static std::string FormatClockOrDaysKeyed(int64_t seconds);
    static std::string FormatDaysHours(int64_t seconds);
    static std::string FormatDays(int64_t seconds, bool halfDay = false);
    static std::string FormatTimeSpan(Engine::TimeSpan span);
    static std::string FormatTimeSpan(int64_t seconds) { return FormatTimeSpan(Engine::TimeSpan::FromSeconds(seconds)); }
    static std::string FormatAgo(Engine::TimeSpan span);
    static std::string FormatLeft(Engine::TimeSpan span);
    static std::string FormatLeftMinutes(Engine::TimeSpan span);
    static std::string TimeStringDefault(Engine::TimeSpan span, bool showSeconds = true);
    static std::string TimeStringDefault(int64_t seconds, bool showSeconds = true) {
        return TimeStringDefault(Engine::TimeSpan::FromSeconds(seconds), showSeconds);
    }
    static std::string FormatClock(int64_t seconds);
    static std::string FormatLargestUnit(int64_t seconds);
    static std::string FormatDate(const Engine::DateTime& dateTime, std::string_view language);
    // The date format of an interface language ("dd-MM-yy" for unknown ones).
    static std::string_view DateFormatOf(std::string_view language);
};

}  // namespace Core
