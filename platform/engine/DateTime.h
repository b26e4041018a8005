/*
 * Keeps one calendar value as a single tick count plus a kind, and derives each calendar field
 * from that count on demand. Values enter through the checking constructor, FromTicks or the two
 * parsers, and the count stays within 0..MaxTicks, which is what lets the accessors use plain
 * division and remainder. Arithmetic and comparison work on the count alone; the kind matters to
 * the zone conversions and to the K format. Formatting and exact parsing first expand a one-letter
 * format through Standard and then walk it in runs of equal characters. Bad values throw in the
 * constructor, FromTicks and Add, while the parsers report them as nullopt.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/TimeSpan.h"
#include "platform/engine/WallClock.h"

namespace Engine {

// The kind changes how a value is converted or printed with K, not its tick count: two values with
// equal ticks and different kinds still compare equal.
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time in ticks since 0001-01-01 00:00, with its kind, formatted and parsed
// with the invariant culture's rules ("dd.MM.yyyy", "yyyy-MM-ddTHH:mm:ss.fffZ").
class DateTime {
public:
    // The last tick of 9999-12-31, so the largest value whose year still has four digits.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 719,162 days of 864,000,000,000 ticks each: the distance from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // A default value is tick 0, midnight of 0001-01-01, with kind Unspecified; there is no
    // separate "empty" state.
    constexpr DateTime() = default;
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
             int32_t millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified)
        : kind_(kind) {
        // The order matters: DaysInMonth indexes a table by month, so the month's range has to be
        // tested before it is called.
        if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
            hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
            millisecond > 999) {
            throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
        }
        // DaysFromCivil counts from 1970, and adding 719,162 moves the origin to 0001-01-01, which
        // becomes day 0.
        ticks_ = (DaysFromCivil(year, month, day) + 719'162) * TimeSpan::TicksPerDay +
                 hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                 second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    }
    // The gate for raw tick counts: Date, Add, the zone conversions and Parse build their results
    // here, so a count out of range throws instead of being stored.
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
        DateTime d;
        d.ticks_ = ticks;
        d.kind_ = kind;
        return d;
    }
    static DateTime UnixEpoch() { return FromTicks(UnixEpochTicks, DateTimeKind::Utc); }
    // The wall clock is read in whole milliseconds, so the digits below a millisecond are zero.
    static DateTime UtcNow() { return FromTicks(UnixEpochTicks + WallClock::NowUnixMs() * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc); }
    static DateTime Now() { return UtcNow().ToLocalTime(); }

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    // Year, Month and Day each redo the whole calendar conversion; code that needs several fields
    // inside the class calls Civil once, as ToString does.
    int32_t Year() const { return Civil().y; }
    int32_t Month() const { return Civil().m; }
    int32_t Day() const { return Civil().d; }
    int32_t Hour() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerHour) % 24); }
    int32_t Minute() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
    int32_t Second() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
    // 0 = Sunday.
    int32_t DayOfWeek() const { return static_cast<int32_t>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    // Drops the time of day but keeps the kind, so midnight of a Utc value is still Utc.
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The kind carries over unchanged, and a result before year 1 or after year 9999 throws;
    // AddDays and AddSeconds inherit both rules.
    DateTime Add(TimeSpan span) const {
        const int64_t t = ticks_ + span.Ticks();
        if (span.Ticks() > MaxTicks || span.Ticks() < -MaxTicks || t < 0 || t > MaxTicks) {
            throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
        }
        return FromTicks(t, kind_);
    }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    // Kinds are ignored here: subtracting a Utc value from a Local one gives a span that includes
    // the zone offset. Convert both to one kind first for elapsed time.
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    // Comparison looks at the wall-clock value only, never at the kind.
    bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
    auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

    // A Utc value is returned unchanged; Local and Unspecified are read as local time.
    DateTime ToUniversalTime() const {
        if (kind_ == DateTimeKind::Utc) return *this;
        const int64_t localUnix = UnixSecondsOf(ticks_);
        // The offset depends on the UTC instant, which is not known yet, so the local reading
        // stands in for it first and the offset is looked up again at the resulting instant.
        // Example: clocks go from +1h to +2h at 01:00 UTC. Local 01:30 first finds +2h, giving
        // 23:30 UTC the day before, where the offset is +1h; the second answer wins and the result
        // is 00:30 UTC.
        int64_t offset = WallClock::LocalOffsetAt(localUnix);
        const int64_t second = WallClock::LocalOffsetAt(localUnix - offset);
        if (second != offset) offset = second;
        // Near either end of the range the shift could leave it; Clamp settles on the nearest
        // limit, where FromTicks would otherwise throw.
        return FromTicks(Clamp(ticks_ - offset * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
    }
    // A Local value is returned unchanged; Utc and Unspecified are read as UTC.
    DateTime ToLocalTime() const {
        if (kind_ == DateTimeKind::Local) return *this;
        const int64_t offset = WallClock::LocalOffsetAt(UnixSecondsOf(ticks_));
        return FromTicks(Clamp(ticks_ + offset * TimeSpan::TicksPerSecond), DateTimeKind::Local);
    }

    // Custom ("dd.MM.yyyy") or one-letter standard ("d", "s", "o", "G") format, invariant culture.
    std::string ToString(std::string_view format = "G") const {
        // From here on only custom formats exist. A lone "d" has already become the full short
        // date, so a bare day number needs "dd" or a longer format around the d.
        const std::string_view f = Standard(format);
        std::string out;
        const CivilDate c = Civil();
        for (size_t i = 0; i < f.size();) {
            const char ch = f[i];
            // The length of a run of equal letters selects the form: for 5 March, "d" gives 5,
            // "dd" gives 05, and "ddd" or more gives the day's name.
            size_t run = 1;
            while (i + run < f.size() && f[i + run] == ch) ++run;
            switch (ch) {
                case 'd':
                    if (run >= 4) out += DayNames[DayOfWeek()];
                    else if (run == 3) out += std::string(DayNames[DayOfWeek()]).substr(0, 3);
                    else Pad(out, c.d, static_cast<int>(run));
                    break;
                case 'M':
                    if (run >= 4) out += MonthNames[c.m - 1];
                    else if (run == 3) out += std::string(MonthNames[c.m - 1]).substr(0, 3);
                    else Pad(out, c.m, static_cast<int>(run));
                    break;
                case 'y':
                    // One or two letters print the year within its century, so 2005 gives "5" for
                    // y and "05" for yy. Longer runs print the full year, zero-padded to the run's
                    // length.
                    if (run <= 2) Pad(out, c.y % 100, static_cast<int>(run));
                    else Pad(out, c.y, static_cast<int>(run));
                    break;
                case 'H': Pad(out, Hour(), static_cast<int>(std::min<size_t>(run, 2))); break;
                // Hours 0 and 12 both show as 12 on a twelve-hour dial; 13 shows as 1.
                case 'h': Pad(out, Hour() % 12 == 0 ? 12 : Hour() % 12, static_cast<int>(std::min<size_t>(run, 2))); break;
                case 'm': Pad(out, Minute(), static_cast<int>(std::min<size_t>(run, 2))); break;
                case 's': Pad(out, Second(), static_cast<int>(std::min<size_t>(run, 2))); break;
                case 'f':
                case 'F': {
                    // Adding a full second before printing keeps the leading zeros, and substr
                    // drops the extra 1. For 5 ms, 50,000 ticks become "10050000", then "0050000",
                    // and fff keeps "005". Digits are cut, not rounded, and at most seven exist.
                    std::string frac = std::to_string(ticks_ % TimeSpan::TicksPerSecond + TimeSpan::TicksPerSecond).substr(1);
                    frac.resize(std::min<size_t>(run, 7));
                    if (ch == 'F') {
                        while (!frac.empty() && frac.back() == '0') frac.pop_back();
                        // With F, a fraction of zero also takes back the dot already written, so
                        // "ss.FFF" prints "07" and not "07.".
                        if (frac.empty() && !out.empty() && out.back() == '.') out.pop_back();
                    }
                    out += frac;
                    break;
                }
                case 't': out += Hour() < 12 ? (run == 1 ? "A" : "AM") : (run == 1 ? "P" : "PM"); break;
                case 'K':
                    // An Unspecified value writes nothing for K. A Local one goes through UTC
                    // first, because the offset is looked up by the UTC instant.
                    if (kind_ == DateTimeKind::Utc) out += 'Z';
                    else if (kind_ == DateTimeKind::Local) AppendOffset(out, WallClock::LocalOffsetAt(UnixSecondsOf(ToUniversalTime().ticks_)));
                    break;
                case '\'':
                case '"': {
                    size_t j = i + 1;
                    while (j < f.size() && f[j] != ch) out += f[j++];
                    // The run now spans both quotes and the text between them: for 'T' it is 3, so
                    // the scan resumes after the closing quote.
                    run = j - i + 1;
                    break;
                }
                case '\\':
                    if (i + 1 < f.size()) out += f[i + 1];
                    // Replaces the counted run, so in a row of backslashes each pair is one escape
                    // and prints one backslash.
                    run = 2;
                    break;
                default: out.append(run, ch);
            }
            i += run;
        }
        return out;
    }

    // Exact parsing of a custom format (numeric fields, literals, quoted text); the result gets
    // the given kind. nullopt when the text does not match or names no real date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeKind kind = DateTimeKind::Unspecified) {
        const std::string_view f = Standard(format);
        // Fields the format does not name keep these values: "14:30" read with "HH:mm" gives
        // 0001-01-01 14:30.
        int32_t y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
        int64_t fracTicks = 0;
        size_t p = 0;
        // Reads up to maxDigits digits at p. With fewer than minDigits it fails and leaves both p
        // and out untouched.
        auto number = [&](size_t minDigits, size_t maxDigits, int32_t& out) {
            size_t k = 0;
            int32_t v = 0;
            while (k < maxDigits && p + k < text.size() && text[p + k] >= '0' && text[p + k] <= '9') {
                v = v * 10 + (text[p + k] - '0');
                ++k;
            }
            if (k < minDigits) return false;
            p += k;
            out = v;
            return true;
        };
        for (size_t i = 0; i < f.size();) {
            const char ch = f[i];
            size_t run = 1;
            while (i + run < f.size() && f[i + run] == ch) ++run;
            bool ok = true;
            switch (ch) {
                // Runs of three or more are refused, as day and month names are not read, only
                // numbers.
                case 'd': ok = run <= 2 && number(run, 2, d); break;
                case 'M': ok = run <= 2 && number(run, 2, mo); break;
                case 'y':
                    if (run <= 2) {
                        ok = number(run, 2, y);
                        // Two-digit years split at 30: 29 becomes 2029 and 30 becomes 1930.
                        if (ok) y += y < 30 ? 2000 : 1900;
                    } else {
                        ok = number(run, run == 3 ? 4 : run, y);
                    }
                    break;
                case 'H':
                // H and h are stored alike, as the number read, with Make's limit of 23.
                case 'h': ok = run <= 2 && number(run, 2, h); break;
                case 'm': ok = run <= 2 && number(run, 2, mi); break;
                case 's': ok = run <= 2 && number(run, 2, s); break;
                case 'f': {
                    int32_t v = 0;
                    ok = run <= 7 && number(run, run, v);
                    // Scales the digits up to ticks, which have seven decimal places: "250" read
                    // with fff is multiplied by 10,000 and gives 2,500,000 ticks, a quarter of a
                    // second.
                    int64_t scale = 1;
                    for (size_t k = run; k < 7; ++k) scale *= 10;
                    fracTicks = v * scale;
                    break;
                }
                case '\'':
                case '"': {
                    size_t j = i + 1;
                    while (j < f.size() && f[j] != ch) {
                        ok = ok && p < text.size() && text[p] == f[j];
                        ++p;
                        ++j;
                    }
                    run = j - i + 1;
                    break;
                }
                case '\\':
                    ok = i + 1 < f.size() && p < text.size() && text[p] == f[i + 1];
                    ++p;
                    run = 2;
                    break;
                default:
                    for (size_t k = 0; k < run; ++k) ok = ok && p < text.size() && text[p++] == ch;
            }
            if (!ok) return std::nullopt;
            i += run;
        }
        // Text left over after the format is used up is a mismatch, not ignored.
        if (p != text.size()) return std::nullopt;
        return Make(y, mo, d, h, mi, s, fracTicks, kind);
    }

    // The invariant culture's general forms: "yyyy-MM-dd[(T| )HH:mm[:ss[.f…]]][Z|±hh[:mm]]" and
    // "M/d/yyyy[ H:mm[:ss]][ AM|PM]". A value with a zone is returned as Utc, one without as
    // Unspecified. nullopt when neither form matches.
    static std::optional<DateTime> Parse(std::string_view text) {
        size_t a = 0, b = text.size();
        while (a < b && text[a] == ' ') ++a;
        while (b > a && text[b - 1] == ' ') --b;
        const std::string_view t = text.substr(a, b - a);
        size_t p = 0;
        auto num = [&](size_t minD, size_t maxD, int32_t& out) {
            size_t k = 0;
            int32_t v = 0;
            while (k < maxD && p + k < t.size() && t[p + k] >= '0' && t[p + k] <= '9') v = v * 10 + (t[p + k++] - '0');
            if (k < minD) return false;
            p += k;
            out = v;
            return true;
        };
        auto eat = [&](char c) {
            if (p < t.size() && t[p] == c) return ++p, true;
            return false;
        };
        int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        int64_t frac = 0;
        auto time = [&]() {
            if (!num(1, 2, h) || !eat(':') || !num(2, 2, mi)) return false;
            if (eat(':')) {
                if (!num(2, 2, s)) return false;
                if (eat('.')) {
                    // The first digit is worth a tenth of a second and each further one a tenth of
                    // that. After seven digits the scale reaches 0, so extra digits are accepted
                    // but add nothing.
                    int64_t scale = TimeSpan::TicksPerSecond / 10;
                    size_t k = 0;
                    while (p < t.size() && t[p] >= '0' && t[p] <= '9') {
                        frac += (t[p++] - '0') * scale;
                        scale /= 10;
                        ++k;
                    }
                    if (k == 0) return false;
                }
            }
            return true;
        };
        const size_t save = p;
        // Once a full date matches here, the text is held to this form: a bad time or trailing
        // characters return nullopt without trying the slash form.
        if (num(4, 4, y) && eat('-') && num(1, 2, mo) && eat('-') && num(1, 2, d)) {
            if (p < t.size() && (t[p] == 'T' || t[p] == ' ')) {
                ++p;
                if (!time()) return std::nullopt;
            }
            // Being optional separates "no zone given" from an offset of zero, and so decides
            // between Unspecified and Utc.
            std::optional<int64_t> offset;
            if (eat('Z')) {
                offset = 0;
            } else if (p < t.size() && (t[p] == '+' || t[p] == '-')) {
                const bool neg = t[p++] == '-';
                int32_t oh = 0, om = 0;
                if (!num(2, 2, oh)) return std::nullopt;
                // The minutes may follow a colon, follow directly or be absent: "+02:00", "+0200"
                // and "+02" all give 7200 seconds.
                if (eat(':') || (p < t.size() && t[p] >= '0' && t[p] <= '9')) {
                    if (!num(2, 2, om)) return std::nullopt;
                }
                offset = (neg ? -1 : 1) * (oh * 3600 + om * 60);
            }
            if (p != t.size()) return std::nullopt;
            auto r = Make(y, mo, d, h, mi, s, frac, offset ? DateTimeKind::Utc : DateTimeKind::Unspecified);
            if (!r || !offset) return r;
            // The text is local to its zone, so the offset is subtracted: 01:30+02:00 on 1 March
            // 2024 is 23:30 UTC on 29 February.
            const int64_t ticks = r->ticks_ - *offset * TimeSpan::TicksPerSecond;
            // Tested before FromTicks, which would throw: 00:30+01:00 on 0001-01-01 falls before
            // tick 0 and has to give nullopt.
            if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
            return FromTicks(ticks, DateTimeKind::Utc);
        }
        // The failed attempt may have consumed digits, so the second form starts again from the
        // beginning.
        p = save;
        if (num(1, 2, mo) && eat('/') && num(1, 2, d) && eat('/') && num(4, 4, y)) {
            if (eat(' ')) {
                if (!time()) return std::nullopt;
                if (eat(' ')) {
                    const std::string_view rest = t.substr(p);
                    if ((rest != "AM" && rest != "PM") || h < 1 || h > 12) return std::nullopt;
                    // The remainder turns 12 into 0 before PM adds its half day: 12 AM gives 0, 12
                    // PM gives 12 and 1 PM gives 13.
                    h = h % 12 + (rest == "PM" ? 12 : 0);
                    p = t.size();
                }
            }
            if (p != t.size()) return std::nullopt;
            return Make(y, mo, d, h, mi, s, frac, DateTimeKind::Unspecified);
        }
        return std::nullopt;
    }

    // The month must already be known to lie in 1..12, since it indexes the table. Century years
    // are leap only when divisible by 400: 2000 has a 29 February, 1900 does not.
    static int32_t DaysInMonth(int32_t year, int32_t month) {
        static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return month == 2 && leap ? 29 : days[month - 1];
    }

private:
    struct CivilDate {
        int32_t y, m, d;
    };
    static constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

    // Days since 1970-01-01 of a proleptic Gregorian date.
    static int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
        // January and February count as months of the previous year, which puts the leap day last
        // in a year starting in March. 2000-02-29 is then day 365 of year 1999 and the last of its
        // 146,097-day era of 400 years, giving 11,016.
        y -= m <= 2;
        const int64_t era = (y >= 0 ? y : y - 399) / 400;
        const int64_t yoe = y - era * 400;
        const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }
    CivilDate Civil() const {
        // The inverse of DaysFromCivil: the day number is rebased to 0000-03-01. For 1970-01-01, z
        // is 719,468, so era is 4, yoe 369 and doy 306; mp is then 10, which maps to January, day
        // 1, and the year gains one for the months after December.
        int64_t z = ticks_ / TimeSpan::TicksPerDay - 719'162 + 719'468;
        const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
        const int64_t doe = z - era * 146097;
        const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const int64_t mp = (5 * doy + 2) / 153;
        const int64_t d = doy - (153 * mp + 2) / 5 + 1;
        const int64_t m = mp < 10 ? mp + 3 : mp - 9;
        return {static_cast<int32_t>(yoe + era * 400 + (m <= 2)), static_cast<int32_t>(m), static_cast<int32_t>(d)};
    }
    static int64_t UnixSecondsOf(int64_t ticks) {
        const int64_t diff = ticks - UnixEpochTicks;
        // Rounds down, where plain division rounds toward zero: one tick before 1970 has to belong
        // to second -1, not 0.
        return diff / TimeSpan::TicksPerSecond - (diff % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
    }
    static int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks); }
    // The parsers' way to a value without exceptions: it repeats the constructor's limits first.
    // Lower bounds on the time are left out because the parsers read digits only, never a sign.
    static std::optional<DateTime> Make(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s,
                                        int64_t fracTicks, DateTimeKind kind) {
        if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59) {
            return std::nullopt;
        }
        DateTime r(y, mo, d, h, mi, s, 0, kind);
        // Added after construction because the constructor takes whole milliseconds, while a
        // parsed fraction can go down to one tick. It is less than a second, so even the last
        // second of 9999 stays within MaxTicks.
        r.ticks_ += fracTicks;
        return r;
    }
    // The width is a minimum: longer numbers are written whole, never cut.
    static void Pad(std::string& out, int64_t v, int width) {
        std::string digits = std::to_string(v);
        if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
        out += digits;
    }
    static void AppendOffset(std::string& out, int64_t offsetSeconds) {
        out += offsetSeconds < 0 ? '-' : '+';
        // The sign is already written, so the parts come from the absolute value: -12,600 seconds
        // gives "-03:30". Seconds within a minute are dropped.
        const int64_t a = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
        Pad(out, a / 3600, 2);
        out += ':';
        Pad(out, (a / 60) % 60, 2);
    }
    static std::string_view Standard(std::string_view f) {
        // Only a single character can name a standard format. One that is not listed below, such
        // as "H", is returned as it is and read as a custom format.
        if (f.size() != 1) return f;
        switch (f[0]) {
            case 'd': return "MM/dd/yyyy";
            case 'D': return "dddd, dd MMMM yyyy";
            case 'G': return "MM/dd/yyyy HH:mm:ss";
            case 'g': return "MM/dd/yyyy HH:mm";
            case 'T': return "HH:mm:ss";
            case 't': return "HH:mm";
            case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
            case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
            case 'o':
            case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
            default: return f;
        }
    }

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine
