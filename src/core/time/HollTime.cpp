/*
 * Converts between dates and Unix seconds, parses server dates and turns second counts or spans
 * into display texts. Most texts get their labels and templates through Localize, which calls the
 * function that SetLocalizer stored in the current world, so a text built before that call shows
 * raw keys. FormatRemaining and FormatDuration do the basic clock and day texts, and the
 * clock-or-days methods choose between them. The limits differ by method: some switch to days at
 * exactly 86400 seconds, others only above it, so one cannot simply replace another.
 */
#include "core/time/HollTime.h"

#include <exception>

#include "core/time/TimeUnit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Core {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Format;
using Engine::TimeSpan;

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;

std::string TwoDigits(int64_t v) { return Engine::FormatInteger(v, "D2"); }

std::string Number(int64_t v, std::string_view numberFormat) {
    return numberFormat.empty() ? std::to_string(v) : Engine::FormatInteger(v, numberFormat);
}

// The cast cuts toward zero: 1.9 gives 1 and -1.9 gives -1.
int64_t Whole(double total) { return static_cast<int64_t>(total); }

}  // namespace

void HollTime::SetLocalizer(std::function<std::string(const std::string&)> localize) {
    Engine::World::Current().Statics<HollTime>().localize = std::move(localize);
}

std::string HollTime::Localize(const std::string& key) {
    // CurrentOrNull lets texts be built while no world exists; the key then comes back unchanged.
    Engine::World* w = Engine::World::CurrentOrNull();
    if (w) {
        auto& fn = w->Statics<HollTime>().localize;
        if (fn) return fn(key);
    }
    return key;
}

DateTime HollTime::UnixEpoch() { return DateTime::UnixEpoch(); }

int64_t HollTime::UnixNowSeconds() { return ToUnixSeconds(DateTime::UtcNow()); }

DateTime HollTime::FromUnixSeconds(int64_t seconds) { return UnixEpoch().Add(TimeSpan::FromSeconds(seconds)); }

int64_t HollTime::ToUnixSeconds(const DateTime& dateTime) {
    // Integer division cuts toward zero, so half a second before the epoch gives 0, not -1.
    return (dateTime.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

int64_t HollTime::ToUnixSecondsUtc(const DateTime& dateTime) { return ToUnixSeconds(dateTime); }

int64_t HollTime::NextMidnightSeconds() {
    const DateTime now = DateTime::Now();
    // Both terms drop the same fraction of a second, so it cancels out. At 15:30:00.5 this is
    // tomorrow's 15:30:00 less 55800 seconds, which is exactly 00:00.
    return ToUnixSecondsUtc(now.AddDays(1)) - Whole(now.TimeOfDay().TotalSeconds());
}

DateTime HollTime::ParseServerDateUtc(const std::optional<std::string>& text) {
    if (text) {
        if (auto exact = DateTime::ParseExact(*text, "yyyy-MM-dd'T'HH:mm:ss.fff'Z'", DateTimeKind::Utc)) return *exact;
    }
    // Logged for every text that misses the exact form, even if the general parse below succeeds;
    // a null text is logged before the throw.
    Engine::Debug::LogError(Format("ParseOurServerDateTimeAsUtc: cannot exact parse {0}", text ? *text : "NULL"));
    if (!text) throw Engine::FormatError();
    auto general = DateTime::Parse(*text);
    if (!general) throw Engine::FormatError();
    // A failing conversion does not reach the caller: the parsed value is returned unconverted, so
    // callers may then get a time that is not UTC.
    try {
        return general->ToUniversalTime();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Format("Exception in converting time to universal time: {0}", Engine::Debug::Describe(e)));
        return *general;
    }
}

// Hours do not wrap at 24: 90061 seconds gives 25:01:01, or 1d. with daysFirst. Zero and negative
// counts give an empty text, so an expired timer shows nothing.
std::string HollTime::FormatRemaining(int64_t n, std::string_view separator, bool daysFirst, bool hoursAndMinutesOnly) {
    if (n <= 0) return "";
    try {
        if (daysFirst && n >= kDay) return Format("{0}d.", n / kDay);
        std::string out = TwoDigits(n / kHour);
        out += separator;
        out += TwoDigits((n / 60) % 60);
        if (!hoursAndMinutesOnly) {
            out += separator;
            out += TwoDigits(n % 60);
        }
        return out;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Format("Exception in GetTimeString: {0}", Engine::Debug::Describe(e)));
        return "";
    }
}

// Hours are left out and the minutes wrap at 60, so 3661 seconds gives 01:01.
std::string HollTime::FormatMinutesSeconds(int64_t n, std::string_view separator) {
    if (n <= 0) return "";
    try {
        std::string out = TwoDigits((n / 60) % 60);
        out += separator;
        out += TwoDigits(n % 60);
        return out;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Format("Exception in GetTimeString: {0}", Engine::Debug::Describe(e)));
        return "";
    }
}

std::string HollTime::FormatDuration(int64_t n, std::string_view separator, std::string_view numberFormat,
                                     bool noLabels, bool noSeconds) {
    auto label = [&](TimeUnit u) { return noLabels ? std::string() : Label(u); };
    // From one day up only a day count is shown, rounded up once more than half a day is left
    // over: 129600 seconds gives 1, 129601 gives 2. The separator and numberFormat are not used
    // here.
    if (n > kDay - 1) {
        int64_t days = n / kDay;
        if (n % kDay > kDay / 2) ++days;
        return std::to_string(days) + label(TimeUnit::d);
    }
    const TimeSpan span = TimeSpan::FromSeconds(n);
    std::string out;
    // Units with a zero count are skipped, so 3605 seconds shows hours and seconds but no minutes,
    // and 0 gives an empty text.
    if (span.Hours() != 0) out += Number(span.Hours(), numberFormat) + label(TimeUnit::h);
    if (span.Minutes() != 0) {
        out += separator;
        out += Number(span.Minutes(), numberFormat) + label(TimeUnit::m);
    }
    if (!noSeconds && span.Seconds() != 0) {
        out += separator;
        out += Number(span.Seconds(), numberFormat) + label(TimeUnit::s);
    }
    return out;
}

// The limit matches the one in FormatDuration, so that call takes its day branch here and rounds
// past the half day. Keep the two limits equal.
std::string HollTime::FormatClockOrDays(int64_t n) {
    if (n <= kDay - 1) return FormatRemaining(n, ":");
    return Localize("Key_1125") + " " + FormatDuration(n, ":", "D2");
}

// Splits like FormatClockOrDays, but fills the day text into a localised template instead of
// putting it after a prefix.
std::string HollTime::FormatClockOrDaysKeyed(int64_t n) {
    if (n <= kDay - 1) return FormatRemaining(n, ":");
    return Format(Localize("Key_2913"), FormatDuration(n, ":", "D2"));
}

std::string HollTime::FormatDaysHours(int64_t n) {
    if (n < kDay) return "";
    std::string out = Format(Localize("Key_2913"), n / kDay);
    // The hour part appears only from a full hour: 90000 seconds gives 1 day and 1 hour, 89999
    // gives 1 day alone.
    if (n % kDay >= kHour) out += " " + Format(Localize("Key_2917"), (n % kDay) / kHour);
    return out;
}

std::string HollTime::FormatDays(int64_t n, bool halfDay) {
    if (n > kDay - 1) {
        int64_t days = n / kDay;
        // Only halfDay rounds up: 129601 seconds gives 2 days with it and 1 without.
        if (halfDay && n % kDay > kDay / 2) ++days;
        return Format("{0}{1}.", days, Label(TimeUnit::d));
    }
    if (n >= kHour) return Format("{0}{1}", n / kHour, Label(TimeUnit::h));
    if (n >= 60) return Format("{0}{1}", n / 60, Label(TimeUnit::min));
    // One minute is the lowest value shown, also for zero and negative counts.
    return Format("{0}{1}", 1, Label(TimeUnit::min));
}

std::string HollTime::FormatTimeSpan(TimeSpan span) {
    // The comparison is strict, so exactly 24 hours falls through and shows as 24 hours and 0
    // minutes.
    if (span.TotalDays() > 1) return Format("{0}{1}", span.Days(), Label(TimeUnit::d));
    if (span.TotalHours() >= 1) {
        return Format("{0}{2} {1}{3}", Whole(span.TotalHours()), span.Minutes(), Label(TimeUnit::h), Label(TimeUnit::m));
    }
    return Format("{0}{2} {1}{3}", span.Minutes(), span.Seconds(), Label(TimeUnit::m), Label(TimeUnit::s));
}

// Gives the largest fitting unit as a whole total. Exactly one day still counts as 24 hours, and
// anything under a minute, negative spans included, ends in seconds.
std::string HollTime::FormatAgo(TimeSpan span) {
    if (span.TotalDays() > 1) return Format(Localize("Key_6526"), Whole(span.TotalDays()));
    if (span.TotalHours() >= 1) return Format(Localize("Key_6527"), Whole(span.TotalHours()));
    if (span.TotalMinutes() >= 1) return Format(Localize("Key_6528"), Whole(span.TotalMinutes()));
    return Format(Localize("Key_6529"), Whole(span.TotalSeconds()));
}

std::string HollTime::FormatLeft(TimeSpan span) {
    if (span.TotalDays() > 2) return Format(Localize("Key_4040"), Whole(span.TotalDays()));
    // Takes spans above one day up to and including two, so the number is 1, or 2 at exactly 48
    // hours.
    if (span.TotalDays() > 1) return Format(Localize("Key_5740"), Whole(span.TotalDays()));
    int64_t hours = Whole(span.TotalHours());
    // Raised to 1 so that a span of ten minutes, or one already over, still reads as one hour.
    if (hours < 1) hours = 1;
    return Format(Localize("Key_6453"), hours);
}

std::string HollTime::FormatLeftMinutes(TimeSpan span) {
    if (span.TotalDays() > 2) return Format(Localize("Key_4040"), Whole(span.TotalDays()));
    if (span.TotalDays() > 1) return Format(Localize("Key_5740"), Whole(span.TotalDays()));
    if (span.TotalHours() >= 1) return Format(Localize("Key_6453"), Whole(span.TotalHours()));
    // Unlike FormatLeft, the last hour is counted in minutes without a lower limit, so 59 seconds
    // gives 0.
    return Format(Localize("Key_6454"), Whole(span.TotalMinutes()));
}

std::string HollTime::TimeStringDefault(TimeSpan span, bool showSeconds) {
    if (span.TotalDays() > 1) return Format("{0} {1}", span.Days(), Label(TimeUnit::d));
    const int64_t hours = Whole(span.TotalHours());
    std::string out;
    if (hours == 0) {
        if (span.Minutes() > 0) out += Format("{0} {1} ", span.Minutes(), Label(TimeUnit::min));
        // With showSeconds a zero count is written too, so 120 seconds reads as 2 minutes and 0
        // seconds. From one hour up, seconds are not shown.
        if (showSeconds || span.Seconds() != 0) out += Format("{0} {1}", span.Seconds(), Label(TimeUnit::sec));
        return out;
    }
    out = Format("{0} {1}", hours, Label(TimeUnit::h));
    if (span.Minutes() > 0) out += Format(" {0} {1}", span.Minutes(), Label(TimeUnit::min));
    return out;
}

std::string HollTime::FormatClock(int64_t n) {
    const TimeSpan span = TimeSpan::FromSeconds(n);
    std::string clock = Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
    // The hours wrap at 24 and the rest goes into the day text: 90061 seconds gives 1 day followed
    // by 01:01:01.
    if (span.Days() >= 1) return Format(Localize("Key_2913"), span.Days()) + " " + clock;
    return clock;
}

// Smaller units are dropped without rounding: 7199 seconds shows 1 hour.
std::string HollTime::FormatLargestUnit(int64_t n) {
    const TimeSpan span = TimeSpan::FromSeconds(n);
    if (span.Days() >= 1) return Format(Localize("Key_2913"), span.Days());
    if (span.Hours() >= 1) return Format(Localize("Key_2917"), span.Hours());
    if (span.Minutes() >= 1) return Format(Localize("Key_2918"), span.Minutes());
    return "00:" + std::to_string(span.Seconds());
}

std::string_view HollTime::DateFormatOf(std::string_view language) {
    struct Entry {
        std::string_view language, format;
    };
    static constexpr Entry table[] = {
        {"English", "dd-MM-yy"},           {"Russian", "dd.MM.yy"},           {"German", "dd.MM.yyyy"},
        {"Portuguese (brazil)", "dd-MM-yyyy"}, {"Chinese (chinese)", "yyyy-MM-dd"}, {"ChineseTraditional", "yyyy-MM-dd"},
        {"Spanish", "dd/MM/yy"},           {"Korean", "yyyy.MM.dd"},          {"French", "dd.MM.yyyy"},
        {"Japanese", "yyyy.MM.dd"},
    };
    for (const Entry& e : table) {
        // The match is exact and case-sensitive. The returned view points into static literals, so
        // it stays valid after the call.
        if (e.language == language) return e.format;
    }
    return "dd-MM-yy";
}

std::string HollTime::FormatDate(const DateTime& dateTime, std::string_view language) {
    return dateTime.ToString(DateFormatOf(language));
}

}  // namespace Core
