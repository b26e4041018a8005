/*
 * Reads and writes the pieces shared by the trophy road documents: threshold keys, season dates,
 * reward tracks and whole seasons. Tracks go through ParseTrophyThreshold for their keys and
 * ItemParamsJsonConverter for their items, and a season combines a track with an id and a date.
 * Malformed input ends in an exception, so callers never get a guessed value.
 */
#include "progression/trophyroad/TrophyRoadSeason.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/engine/Text.h"
#include "progress/catalog/ItemParamsJsonConverter.h"

namespace Quillory {

int32_t ParseTrophyThreshold(const std::string& key) {
    int32_t value = 0;
    const char* end = key.data() + key.size();
    const auto [at, ec] = std::from_chars(key.data(), end, value);
    // The whole key must be used up: "10x" stops at the x and throws, and "3000000000" throws
    // because it overflows int32_t.
    if (key.empty() || ec != std::errc() || at != end) throw std::invalid_argument("trophy threshold \"" + key + "\"");
    return value;
}

Engine::DateTime ParseSeasonDate(const std::string& text) {
    constexpr std::string_view kForms[] = {"yyyy-MM-dd'T'HH:mm:ss.fff'Z'", "yyyy-MM-dd'T'HH:mm:ss'Z'",
                                           "yyyy-MM-dd'T'HH:mm:ss.fff", "yyyy-MM-dd'T'HH:mm:ss"};
    for (const auto form : kForms) {
        if (auto date = Engine::DateTime::ParseExact(text, form, Engine::DateTimeKind::Utc)) return *date;
    }
    throw Engine::FormatError();
}

std::string FormatSeasonDate(const Engine::DateTime& date) {
    char text[96];
    // No fraction or "Z" is written; the last form of ParseSeasonDate reads the result back as
    // UTC. Milliseconds are lost on a round trip.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.Year(), date.Month(), date.Day(), date.Hour(),
                  date.Minute(), date.Second());
    return text;
}

void from_json(const Engine::Json& j, TrophyRoadTrack& track) {
    track.clear();
    if (j.is_null()) return;
    if (!j.is_object()) throw std::invalid_argument("a track is an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        // The map sorts by number, so 20 comes before 100, although as text "100" would come
        // first.
        track[ParseTrophyThreshold(it.key())] = ItemParamsJsonConverter::ReadJson(it.value());
    }
}

void to_json(Engine::Json& j, const TrophyRoadTrack& track) {
    j = Engine::Json::object();
    for (const auto& [threshold, item] : track) {
        Engine::Json value;
        ItemParamsJsonConverter::WriteJson(value, item);
        j[std::to_string(threshold)] = std::move(value);
    }
}

void from_json(const Engine::Json& j, TrophyRoadSeason& season) {
    season = TrophyRoadSeason();
    if (!j.is_object()) throw std::invalid_argument("a season is an object");
    // The id and start date are required, and at() throws without them. The rewards may be absent,
    // which leaves an empty track.
    season.Id = j.at("i").get<int32_t>();
    season.StartDate = ParseSeasonDate(j.at("s").get<std::string>());
    if (auto r = j.find("r"); r != j.end()) from_json(*r, season.Rewards);
}

void to_json(Engine::Json& j, const TrophyRoadSeason& season) {
    Engine::Json rewards;
    to_json(rewards, season.Rewards);
    j = Engine::Json{{"i", season.Id}, {"s", FormatSeasonDate(season.StartDate)}, {"r", std::move(rewards)}};
}

}  // namespace Quillory
