#pragma once
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/items/ShopOffer.h"
#include "progress/items/ShopOfferRecord.h"

namespace Quillory {

// The shop's offers as the analytics events read them.
class OfferAnalytics {
public:
    static Analytics::AnalyticsEvents::Offer ToAnalytics(const ShopOffer& offer);
    // The offer event of one record (price, placement, duration, id, lifetime, price item and
    // items); nothing for a record that is not valid.
    static void SendOfferEvent(const ShopOfferRecord& record);
};

}  // namespace Quillory
