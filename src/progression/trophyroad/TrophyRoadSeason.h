#pragma once
#include <cstdint>
#include <map>

#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

// The rewards of a track by trophy threshold, ascending.
using TrophyRoadTrack = std::map<int32_t, ItemParamsPtr>;

// One dated season of the trophy road with its seasonal track; also the form kept on the device.
struct TrophyRoadSeason {
    int32_t Id = 0;                 // "i"
    Engine::DateTime StartDate;     // "s", UTC
    TrophyRoadTrack Rewards;        // "r"
};

// A threshold key of a document ("10"); throws std::invalid_argument for anything else.
int32_t ParseTrophyThreshold(const std::string& key);
// "yyyy-MM-ddTHH:mm:ss" with an optional ".fff" and "Z", read as UTC; throws Engine::FormatError.
Engine::DateTime ParseSeasonDate(const std::string& text);
std::string FormatSeasonDate(const Engine::DateTime& date);

void from_json(const Engine::Json& j, TrophyRoadTrack& track);
void to_json(Engine::Json& j, const TrophyRoadTrack& track);
void from_json(const Engine::Json& j, TrophyRoadSeason& season);
void to_json(Engine::Json& j, const TrophyRoadSeason& season);

}  // namespace Quillory
