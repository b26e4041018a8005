#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"

namespace Quillory {

// One trophies range of a mode setup: the trophies per place for cats within [rangeMin, rangeMax].
struct TrophiesRewardRange {
    int32_t rangeMin = 0;
    int32_t rangeMax = -1;  // -1: no upper bound
    std::vector<int32_t> placesRewards;
};

// The "BattleRewardTrophies" document: per mode setup ("solo", "duo") the trophies ranges by id.
class TrophiesRewardTable {
public:
    using Ranges = tsl::ordered_map<std::string, TrophiesRewardRange>;
    tsl::ordered_map<std::string, Ranges> modeSetupRanges;

    // The trophies of a place for a cat holding the trophies; missing rows log and give 0.
    int32_t GetTrophies(const std::string& modeKey, int32_t characterTrophies, int32_t place) const;

private:
    const std::vector<TrophiesRewardRange>& Sorted(const std::string& modeKey, const Ranges& ranges) const;
    // Per mode setup, its ranges by rangeMin, built on first use.
    mutable std::map<std::string, std::vector<TrophiesRewardRange>> sorted_;
};

void from_json(const Engine::Json& j, TrophiesRewardTable& t);
void to_json(Engine::Json& j, const TrophiesRewardTable& t);

}  // namespace Quillory
