#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Json.h"
#include "progression/trophyroad/TrophyRoadSeason.h"

namespace Quillory {

// The "TrophyRoadSeasons" document: the dated seasons, and the current and next season chosen by
// the server's time (selection state, not serialised).
class TrophyRoadSeasonsBalance {
public:
    static constexpr const char* kEndTimeOffsetKey = "TR_OffsetEndTime";

    std::optional<std::vector<TrophyRoadSeason>> seasons;  // "s"; none when the document has no list
    std::optional<TrophyRoadSeason> CurrentSeason;
    std::optional<TrophyRoadSeason> NextSeason;

    // Chooses the current season (never one with a lower or equal id) and the next one at the
    // server's Unix time; before the time is known (below 1) no season has begun.
    void SelectSeasons(int64_t nowSeconds);
    int32_t CurrentSeasonId() const { return CurrentSeason ? CurrentSeason->Id : -1; }
    // The start of the next season plus the device's offset, in Unix seconds; none without one.
    std::optional<int64_t> SeasonEndSeconds() const;
    // The device's offset in seconds, drawn once (1..899) and kept in the preferences.
    static int32_t EndTimeOffset();
    TrophyRoadTrack GetSeasonRewards(int32_t seasonId) const;
    // Keeps the season stored on the device known; storeCurrent writes the current season back.
    void AddStoredSeason(const std::optional<TrophyRoadSeason>& season, int64_t nowSeconds,
                         const std::function<void()>& storeCurrent);
};

void from_json(const Engine::Json& j, TrophyRoadSeasonsBalance& balance);
void to_json(Engine::Json& j, const TrophyRoadSeasonsBalance& balance);

}  // namespace Quillory
