#pragma once
#include <cstdint>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"
#include "progression/trophyroad/TrophyRoadSeason.h"

namespace Quillory {

// The "TrophyRoadRewards" document: the constant track, the leagues and the season-end cap.
struct TrophyRoadRewardsBalance {
    TrophyRoadTrack Rewards;                          // "r"
    tsl::ordered_map<int32_t, int32_t> Leagues;       // "l": the league that begins at a threshold, document order
    int32_t TrophiesThreshold = 0;                    // "th": what each cat keeps at a season's end
    int32_t CompensationAmount = 0;                   // "c": carried, unused
};

void from_json(const Engine::Json& j, TrophyRoadRewardsBalance& balance);
void to_json(Engine::Json& j, const TrophyRoadRewardsBalance& balance);

}  // namespace Quillory
