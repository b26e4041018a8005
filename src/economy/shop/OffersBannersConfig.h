#pragma once
#include <cstdint>
#include <string>

#include "progress/data/ConfigTable.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// How an offer banner style looks and how often it may show.
struct OfferBannerStyle {
    std::string prefab;
    int32_t showDelaySeconds = 3600;
    std::string styleID;

    static const DataSystem::MemberTable<OfferBannerStyle>& Members() {
        static const auto table = DataSystem::MemberTable<OfferBannerStyle>()
                                      .Add("prefab", &OfferBannerStyle::prefab)
                                      .Add("showDelaySeconds", &OfferBannerStyle::showDelaySeconds)
                                      .Add("styleID", &OfferBannerStyle::styleID);
        return table;
    }
};

// Banner style key -> style; a missing key gives a style with the defaults.
class OffersBannersConfig : public ConfigTable<std::string, OfferBannerStyle> {
public:
    std::string TypeName() const override { return "OffersBannersConfig"; }
};

}  // namespace Quillory
