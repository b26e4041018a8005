#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"

namespace Quillory::Modes {

// The "BattleRewardTokens" document: tokens per place for each mode setup ("solo", "duo") and
// tokens type ("tokens", "divTokens", "passTokens"), and the limits of the token stock.
class ModeTokensRewardsConfig {
public:
    using Amounts = std::vector<int32_t>;
    using SetupRewards = tsl::ordered_map<std::string, Amounts>;

    int32_t rankUp = 1;
    int32_t mvp = 1;
    int32_t tokensGettingLimit = 200;
    int32_t tokensRestoringTime = 3600;
    int32_t tokensRestoringCount = 20;
    tsl::ordered_map<std::string, SetupRewards> modeSetupRewards;

    std::string TypeName() const { return "ModeTokensRewardsConfig"; }

    // The tokens of a place; missing setups and types log and pay 0, a place past the list pays
    // the last place's amount.
    int32_t GetTokensForPlace(const std::string& tokensType, const std::string& setup, int32_t place) const;
    bool TryGetTokensList(const std::string& tokensType, const std::string& setup, Amounts* list) const;

    // The setup key of a team size.
    static std::string SetupFor(int32_t teamSize) { return teamSize < 2 ? "solo" : "duo"; }
};

void to_json(Engine::Json& j, const ModeTokensRewardsConfig& c);
void from_json(const Engine::Json& j, ModeTokensRewardsConfig& c);

}  // namespace Quillory::Modes
