#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "progression/trophyroad/TrophyRoadReward.h"
#include "ui/windows/IStaticViewData.h"

namespace Quillory {

// The season rewards window's descriptor: the rewards the end of the season gave.
struct TrophyRoadClaimSeasonRewardData : UI::IStaticViewData {
    static constexpr const char* kPath = "UI/TrophyRoad_ClaimSeasonalRewards_UI";
    std::vector<std::shared_ptr<Sources::Scripts::TrophyRoad::TrophyRoadReward>> Rewards;
    std::function<void()> OnClosed;
    std::string TemplatePath() const override { return kPath; }
};

}  // namespace Quillory
