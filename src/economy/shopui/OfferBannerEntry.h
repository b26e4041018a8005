#pragma once
#include <memory>
#include <string>

#include "economy/shop/OffersBannersConfig.h"
#include "economy/shopui/BannerSaveData.h"
#include "economy/shopui/OfferBannerWindow.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TimeSpan.h"
#include "progress/items/ShopOfferRecord.h"

namespace Quillory {

// The banner of one slot offer record and when it was last shown.
struct OfferBannerEntry {
    OfferBannerEntry(const std::shared_ptr<ShopOfferRecord>& record, const BannerSaveData* saved, const OfferBannerStyle& style);

    std::string bannerId;
    std::shared_ptr<ShopOfferRecord> record;
    OfferType offerType = OfferType::Calendary;
    std::string offerId;
    Engine::DateTime offerStart;
    Engine::DateTime lastShowTime;
    std::string templateName;
    std::string styleId;
    Engine::TimeSpan showDelay;
    bool failed = false;
    Engine::Ref<OfferBannerWindow> window;

    // Its last show plus its delay is before now.
    bool IsDue(const Engine::DateTime& now) const;
    BannerSaveData SaveData() const { return BannerSaveData{offerType, offerId, offerStart, lastShowTime}; }
};

}  // namespace Quillory
