/*
 * Picks the current and next season from the dated list and works out when the current one ends.
 * SelectSeasons must run first, since SeasonEndSeconds reads the NextSeason it leaves behind. Both
 * chosen seasons are copies, so later changes to the list do not touch them. A missing list (no
 * value) is logged as an error, while an empty list is valid and selects nothing.
 */
#include "progression/trophyroad/TrophyRoadSeasonsBalance.h"

#include <stdexcept>

#include "core/time/HollTime.h"
#include "core/tools/RandomSource.h"
#include "platform/engine/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

void TrophyRoadSeasonsBalance::SelectSeasons(int64_t nowSeconds) {
    if (!seasons) {
        Engine::Debug::LogError("cant select current season, nullable possible seasons!");
        return;
    }
    const auto& list = *seasons;
    if (nowSeconds >= 1) {
        // Walks from the back and takes the first match, so list order decides, not the latest
        // date. With ids 1, 2, 3 starting at 100, 200, 300 and the time at 250, season 3 has not
        // begun and season 2 is taken.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (Core::HollTime::ToUnixSecondsUtc(it->StartDate) <= nowSeconds && it->Id > CurrentSeasonId()) {
                CurrentSeason = *it;
                break;
            }
        }
    }
    const TrophyRoadSeason* next = nullptr;
    for (const auto& season : list) {
        // Finds the lowest id above the current one, whatever its start date: 3 in the example
        // above. With no current season the id counts as -1, so season 1 would be next. On equal
        // ids the later entry wins.
        if (season.Id > CurrentSeasonId() && (!next || season.Id <= next->Id)) next = &season;
    }
    if (next) NextSeason = *next;
}

std::optional<int64_t> TrophyRoadSeasonsBalance::SeasonEndSeconds() const {
    if (!NextSeason) return std::nullopt;
    // A next season starting at 1,000,000 with an offset of 300 gives 1,000,300. The first call
    // may write the offset to the preferences.
    return Core::HollTime::ToUnixSecondsUtc(NextSeason->StartDate) + EndTimeOffset();
}

int32_t TrophyRoadSeasonsBalance::EndTimeOffset() {
    auto& prefs = Engine::PlayerPrefs::Current();
    // Zero stands for "not drawn yet", which works because the draw below starts at 1.
    if (const int32_t kept = prefs.GetInt(kEndTimeOffsetKey, 0); kept != 0) return kept;
    const int32_t drawn = Core::RandomSource::Shared().Range(1, 900);
    prefs.SetInt(kEndTimeOffsetKey, drawn);
    return drawn;
}

TrophyRoadTrack TrophyRoadSeasonsBalance::GetSeasonRewards(int32_t seasonId) const {
    if (!seasons) return {};
    for (const auto& season : *seasons) {
        if (season.Id == seasonId) return season.Rewards;
    }
    return {};
}

void TrophyRoadSeasonsBalance::AddStoredSeason(const std::optional<TrophyRoadSeason>& season, int64_t nowSeconds,
                                               const std::function<void()>& storeCurrent) {
    if (!season || !seasons) {
        Engine::Debug::LogError("cant update seasons, nullable possible seasons!");
        return;
    }
    bool another = false;
    for (const auto& listed : *seasons) another = another || listed.Id != season->Id;
    if (another) {
        seasons->push_back(*season);
        return;
    }
    const size_t count = seasons->size();
    for (size_t i = 0; i < count; ++i) {
        SelectSeasons(nowSeconds);
        if (storeCurrent) storeCurrent();
    }
}

void from_json(const Engine::Json& j, TrophyRoadSeasonsBalance& balance) {
    balance = TrophyRoadSeasonsBalance();
    if (!j.is_object()) throw std::invalid_argument("the trophy road seasons are an object");
    auto s = j.find("s");
    if (s == j.end() || s->is_null()) return;
    if (!s->is_array()) throw std::invalid_argument("\"s\" is a list");
    // Created before the loop, so an empty "s" still gives a list and not the missing state.
    balance.seasons.emplace();
    for (const auto& entry : *s) balance.seasons->push_back(entry.get<TrophyRoadSeason>());
}

void to_json(Engine::Json& j, const TrophyRoadSeasonsBalance& balance) {
    j = Engine::Json::object();
    if (balance.seasons) j["s"] = *balance.seasons;
}

}  // namespace Quillory
