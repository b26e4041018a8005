/*
 * Converts between seconds since 1970 and the configuration's day.month.year/hour:minute text,
 * with null standing for no date. WriteJson and ReadJson handle the JSON side and leave the text
 * to ToText and FromText.
 */
#include "progress/data/ConfigDateTimeConverter.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace DataSystem {

namespace {
using namespace std::chrono;

// Rounds down where plain division rounds towards zero. For -1 second this gives day -1 with 86399
// seconds left, which is 31.12.1969/23:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Accepts plain digits only, with no sign or space; out holds a partial value when it fails.
bool Digits(std::string_view s, size_t at, size_t count, int& out) {
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}
}  // namespace

std::string ConfigDateTimeConverter::ToText(int64_t seconds) {
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t rest = seconds - days * 86400;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    char buf[32];
    // Seconds are cut off, so 90 becomes 01.01.1970/00:01 and reads back as 60.
    std::snprintf(buf, sizeof buf, "%02u.%02u.%04d/%02d:%02d", unsigned(ymd.day()), unsigned(ymd.month()),
                  int(ymd.year()), int(rest / 3600), int(rest % 3600 / 60));
    return buf;
}

std::optional<int64_t> ConfigDateTimeConverter::FromText(std::string_view s) {
    int d, mo, y, h, mi;
    // Comparing the whole length first refuses trailing text and times with seconds.
    if (s.size() != Format.size() || !Digits(s, 0, 2, d) || s[2] != '.' || !Digits(s, 3, 2, mo) || s[5] != '.' ||
        !Digits(s, 6, 4, y) || s[10] != '/' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi)) {
        return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // ok() refuses days the month lacks, such as 31.02; the year 0 would pass it and is refused
    // separately.
    if (!ymd.ok() || y < 1 || h > 23 || mi > 59) return std::nullopt;
    // For 02.01.1970/01:30 this is 86400 + 3600 + 1800 = 91800.
    return int64_t(sys_days{ymd}.time_since_epoch().count()) * 86400 + h * 3600 + mi * 60;
}

void ConfigDateTimeConverter::WriteJson(Engine::Json& j, const std::optional<int64_t>& seconds) {
    if (!seconds) {
        j = nullptr;
    } else {
        j = ToText(*seconds);
    }
}

std::optional<int64_t> ConfigDateTimeConverter::ReadJson(const Engine::Json& j) {
    if (j.is_null()) return std::nullopt;
    if (j.is_string()) {
        if (auto v = FromText(j.get<std::string>())) return v;
    }
    // Reached by unreadable text and by other JSON kinds alike, so a bad date is never taken for
    // an absent one.
    throw std::invalid_argument("String was not recognized as a valid DateTime.");
}

}  // namespace DataSystem
