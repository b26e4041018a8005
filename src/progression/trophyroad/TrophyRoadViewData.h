#pragma once
#include <string>

#include "ui/windows/IStaticViewData.h"

namespace Quillory {

// The trophy road window's descriptor.
struct TrophyRoadViewData : UI::IStaticViewData {
    static constexpr const char* kPath = "UI/TrophyRoad_UI";
    std::string TemplatePath() const override { return kPath; }
};

}  // namespace Quillory
