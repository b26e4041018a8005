/*
 * Converts the rewards document between JSON and TrophyRoadRewardsBalance, handing the track under
 * "r" to the converters of TrophyRoadSeason.
 */
#include "progression/trophyroad/TrophyRoadRewardsBalance.h"

#include <stdexcept>
#include <string>

namespace Quillory {

void from_json(const Engine::Json& j, TrophyRoadRewardsBalance& balance) {
    // Reset first, so absent keys leave defaults instead of values from an earlier document. An
    // exception later on leaves the struct partly filled.
    balance = TrophyRoadRewardsBalance();
    if (!j.is_object()) throw std::invalid_argument("the trophy road rewards are an object");
    if (auto r = j.find("r"); r != j.end()) from_json(*r, balance.Rewards);
    if (auto l = j.find("l"); l != j.end() && !l->is_null()) {
        if (!l->is_object()) throw std::invalid_argument("\"l\" is an object");
        for (auto it = l->begin(); it != l->end(); ++it) {
            // Keys are text in JSON and numbers here: "400": 3 becomes Leagues[400] = 3. A key
            // that is not a whole number throws.
            balance.Leagues[ParseTrophyThreshold(it.key())] = it.value().get<int32_t>();
        }
    }
    if (auto th = j.find("th"); th != j.end()) balance.TrophiesThreshold = th->get<int32_t>();
    if (auto c = j.find("c"); c != j.end()) balance.CompensationAmount = c->get<int32_t>();
}

void to_json(Engine::Json& j, const TrophyRoadRewardsBalance& balance) {
    Engine::Json rewards;
    to_json(rewards, balance.Rewards);
    Engine::Json leagues = Engine::Json::object();
    // Turned back into text because JSON object keys are strings; ParseTrophyThreshold reads them
    // again.
    for (const auto& [threshold, league] : balance.Leagues) leagues[std::to_string(threshold)] = league;
    j = Engine::Json{{"r", std::move(rewards)},
                     {"l", std::move(leagues)},
                     {"th", balance.TrophiesThreshold},
                     {"c", balance.CompensationAmount}};
}

}  // namespace Quillory
