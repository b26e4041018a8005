/*
 * Looks up the trophies for a place from ranges keyed by game mode, and reads and writes those
 * ranges as JSON. GetTrophies finds the mode, walks its ranges in the order Sorted caches, and
 * indexes the matching range's list by place. The cache is filled on the first lookup of a mode
 * and not refreshed by later ones, so the ranges must be loaded before that lookup; from_json
 * replaces the whole table, cache included.
 */
#include "economy/rewards/TrophiesRewardTable.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace Quillory {

const std::vector<TrophiesRewardRange>& TrophiesRewardTable::Sorted(const std::string& modeKey,
                                                                    const Ranges& ranges) const {
    auto it = sorted_.find(modeKey);
    if (it != sorted_.end()) return it->second;
    std::vector<TrophiesRewardRange> list;
    for (const auto& [id, range] : ranges) list.push_back(range);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.rangeMin < b.rangeMin; });
    // Map nodes do not move, so the returned reference stays valid when other modes are added.
    return sorted_.emplace(modeKey, std::move(list)).first->second;
}

int32_t TrophiesRewardTable::GetTrophies(const std::string& modeKey, int32_t characterTrophies, int32_t place) const {
    auto mode = modeSetupRanges.find(modeKey);
    if (mode == modeSetupRanges.end()) {
        Engine::Debug::LogError("Can't find trophies rewards for \"" + modeKey + "\" game mode setup!");
        return 0;
    }
    const TrophiesRewardRange* range = nullptr;
    for (const auto& r : Sorted(modeKey, mode->second)) {
        // Both bounds are inclusive and the first match wins: with 0 to 99, 100 to 199 and 200 to
        // -1, 199 takes the second range and 500 the third.
        if (characterTrophies >= r.rangeMin && (r.rangeMax == -1 || r.rangeMax >= characterTrophies)) {
            range = &r;
            break;
        }
    }
    if (!range) {
        Engine::Debug::LogError("Can't get trophies reward for " + std::to_string(characterTrophies) + " current trophies");
        return 0;
    }
    const auto size = static_cast<int32_t>(range->placesRewards.size());
    if (place > size) {
        Engine::Debug::LogError("Place \"" + std::to_string(place) + "\" is out of range to getting trophies reward in " +
                                modeKey + " gameModeSetup! Place clamped to " + std::to_string(size));
        place = size;
    }
    // Places count from 1. With eight rewards, place 10 is clamped to 8 and reads index 7; place
    // 0, or an empty list, gives 0.
    return place >= 1 ? range->placesRewards[static_cast<size_t>(place - 1)] : 0;
}

void from_json(const Engine::Json& j, TrophiesRewardTable& t) {
    t = TrophiesRewardTable();
    auto it = j.find("modeSetupRanges");
    if (it == j.end() || !it->is_object()) return;
    for (const auto& [mode, ranges] : it->items()) {
        if (!ranges.is_object()) continue;
        TrophiesRewardTable::Ranges& out = t.modeSetupRanges[mode];
        for (const auto& [id, r] : ranges.items()) {
            if (!r.is_object()) continue;
            TrophiesRewardRange range;
            range.rangeMin = r.value("rangeMin", 0);
            range.rangeMax = r.value("rangeMax", -1);
            if (auto p = r.find("placesRewards"); p != r.end() && p->is_array()) {
                // A value that is not an integer is kept as 0, since dropping it would shift the
                // rewards of later places.
                for (const auto& v : *p) range.placesRewards.push_back(v.is_number_integer() ? v.get<int32_t>() : 0);
            }
            out[id] = std::move(range);
        }
    }
}

void to_json(Engine::Json& j, const TrophiesRewardTable& t) {
    Engine::Json modes = Engine::Json::object();
    for (const auto& [mode, ranges] : t.modeSetupRanges) {
        Engine::Json out = Engine::Json::object();
        for (const auto& [id, r] : ranges) {
            out[id] = Engine::Json{{"rangeMin", r.rangeMin}, {"rangeMax", r.rangeMax}, {"placesRewards", r.placesRewards}};
        }
        modes[mode] = std::move(out);
    }
    j = Engine::Json{{"modeSetupRanges", std::move(modes)}};
}

}  // namespace Quillory
