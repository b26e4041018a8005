/*
 * Carries three trophy figures and a close action to the window that shows them.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "ui/windows/IStaticViewData.h"

namespace Quillory {

// The end-of-season window's descriptor.
struct TrophyRoadEndSeasonData : UI::IStaticViewData {
    static constexpr const char* kPath = "UI/TrophyRoad_EndSeason_UI";
    int32_t LastSeasonTopTrophies = 0;
    int32_t NextSeasonStartTrophies = 0;
    int32_t OverallTopTrophies = 0;
    // May be empty; the view tests it before calling.
    std::function<void()> OnClosed;
    std::string TemplatePath() const override { return kPath; }
};

}  // namespace Quillory
