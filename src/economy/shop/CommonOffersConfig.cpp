/*
 * Reads the shop's common settings from JSON and keeps them usable when parts are bad. from_json
 * stores the raw texts, then derives from them the cached update time and, through ParseCohorts,
 * the cohort ranges. A time or range that does not read is logged, and the default time or the
 * ranges already held are used; a document that is not an object throws.
 */
#include "economy/shop/CommonOffersConfig.h"

#include <charconv>
#include <stdexcept>

#include "platform/engine/Debug.h"

namespace Quillory {

namespace {

// An empty text means an open bound and gives the value passed as empty. Otherwise the whole text
// must be one int32: "12x", " 12" and an overflowing number all throw, which ParseCohorts catches.
int32_t ParseBound(const std::string& text, int32_t empty) {
    if (text.empty()) return empty;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("bad cohort bound " + text);
    return value;
}

std::optional<int32_t> TwoDigits(const std::string& text, size_t at, int32_t max) {
    if (at + 2 > text.size()) return std::nullopt;
    int32_t value = 0;
    for (size_t i = at; i < at + 2; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    if (value > max) return std::nullopt;
    return value;
}

}  // namespace

CommonOffersConfig::CommonOffersConfig() {
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    // Minimums are exclusive and maximums inclusive, so neighbouring ranges share a number without
    // overlap: 10 is Minnows, 11 is Dolphins.
    ranges_.insert({0, {lo, 0, OfferCohort::NotPaying}});
    ranges_.insert({1, {0, 10, OfferCohort::Minnows}});
    ranges_.insert({2, {10, 20, OfferCohort::Dolphins}});
    ranges_.insert({3, {20, hi, OfferCohort::Whales}});
}

std::optional<Engine::TimeSpan> CommonOffersConfig::ParseTime(const std::string& text) {
    // "h:mm", "hh:mm" or "hh:mm:ss", as a time of day.
    const size_t colon = text.find(':');
    // One or two hour digits: "7:05" has its colon at 1, while "123:00" is refused.
    if (colon == std::string::npos || colon == 0 || colon > 2) return std::nullopt;
    int32_t hours = 0;
    for (size_t i = 0; i < colon; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        hours = hours * 10 + (text[i] - '0');
    }
    if (hours > 23) return std::nullopt;
    auto minutes = TwoDigits(text, colon + 1, 59);
    if (!minutes) return std::nullopt;
    int32_t seconds = 0;
    const size_t rest = colon + 3;
    // TwoDigits has proved that rest is at most the text's size, so text[rest] exists when the two
    // differ. For "7:05" rest is 4, the size, and the seconds stay 0.
    if (rest != text.size()) {
        if (text[rest] != ':' || rest + 3 != text.size()) return std::nullopt;
        auto s = TwoDigits(text, rest + 1, 59);
        if (!s) return std::nullopt;
        seconds = *s;
    }
    return Engine::TimeSpan::FromSeconds(hours * 3600.0 + *minutes * 60.0 + seconds);
}

Engine::TimeSpan CommonOffersConfig::UpdateTime() const {
    // Zero ticks stand for no cached time. Midnight also has zero ticks, so it is parsed again on
    // each call, with the same result.
    if (cachedTime_.Ticks() != 0) return cachedTime_;
    // A bad text keeps the default time of day instead of failing the whole document.
    return ParseTime(updateTimeUTC).value_or(Engine::TimeSpan::FromSeconds(int64_t{11 * 3600}));
}

void CommonOffersConfig::ParseCohorts() {
    try {
        // Built apart and moved into ranges_ only at the end, so a throw halfway leaves the old
        // ranges whole.
        Ranges ranges;
        for (const auto& [key, value] : cohortsText) {
            const size_t colon = value.find(':');
            if (colon == std::string::npos) throw std::invalid_argument("cohort range without ':' " + value);
            CohortRange range;
            // "10:20" covers 11 to 20, ":0" everything up to 0 and "20:" everything above 20. A
            // second colon lands in the maximum's text and throws.
            range.minimum = ParseBound(value.substr(0, colon), std::numeric_limits<int32_t>::min());
            range.maximum = ParseBound(value.substr(colon + 1), std::numeric_limits<int32_t>::max());
            auto cohort = OfferCohortFromText(key);
            if (!cohort) throw std::invalid_argument("unknown cohort " + key);
            range.cohort = *cohort;
            ranges.insert_or_assign(static_cast<int32_t>(*cohort), range);
        }
        ranges_ = std::move(ranges);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

void to_json(Engine::Json& j, const CommonOffersConfig& c) {
    j = Engine::Json::object();
    j["updateTimeUTC"] = c.updateTimeUTC;
    Engine::Json cohorts = Engine::Json::object();
    for (const auto& [k, v] : c.cohortsText) cohorts[k] = v;
    j["_cohorts"] = std::move(cohorts);
}

void from_json(const Engine::Json& j, CommonOffersConfig& c) {
    if (!j.is_object()) throw std::invalid_argument("Expected a JSON object for CommonOffersConfig.");
    if (auto it = j.find("updateTimeUTC"); it != j.end() && it->is_string()) c.updateTimeUTC = it->get<std::string>();
    if (auto time = CommonOffersConfig::ParseTime(c.updateTimeUTC)) {
        c.cachedTime_ = *time;
    } else {
        Engine::Debug::LogError("[Shop offers] bad updateTimeUTC \"" + c.updateTimeUTC + "\", kept 11:00");
        c.cachedTime_ = Engine::TimeSpan::FromSeconds(int64_t{11 * 3600});
    }
    // Cleared even when "_cohorts" is missing, while ranges_ then stays as it was.
    c.cohortsText.clear();
    bool present = false;
    if (auto it = j.find("_cohorts"); it != j.end() && it->is_object()) {
        present = true;
        // A non-string value is kept as its JSON text; a number such as 5 then has no colon and
        // makes ParseCohorts keep the old ranges.
        for (const auto& [k, v] : it->items()) c.cohortsText.insert_or_assign(k, v.is_string() ? v.get<std::string>() : v.dump());
    }
    if (present) {
        c.ParseCohorts();
    } else {
        Engine::Debug::LogError("[Shop offers] ShopOffersCommon has no \"_cohorts\", kept the ranges");
    }
}

}  // namespace Quillory
