/*
 * Joins an offer record, its banner style and its saved show time into one entry, and decides
 * whether the banner may be shown again.
 */
#include "economy/shopui/OfferBannerEntry.h"

namespace Quillory {

OfferBannerEntry::OfferBannerEntry(const std::shared_ptr<ShopOfferRecord>& r, const BannerSaveData* saved,
                                   const OfferBannerStyle& style)
    : record(r),
      templateName(style.prefab),
      styleId(style.styleID),
      showDelay(Engine::TimeSpan::FromSeconds(int64_t{style.showDelaySeconds})) {
    if (record && record->offer) {
        bannerId = record->offer->LobbyBannerId();
        offerType = record->offer->Type();
        offerId = record->offer->Id();
    }
    if (record && record->startTime) offerStart = *record->startTime;
    if (saved) lastShowTime = saved->lastShowTime;
}

bool OfferBannerEntry::IsDue(const Engine::DateTime& now) const {
    if (failed) return false;
    // With a delay of 60 seconds and a last show at 12:00:00, the entry is not due at 12:01:00
    // sharp but is one tick later.
    return lastShowTime.Ticks() + showDelay.Ticks() < now.Ticks();
}

}  // namespace Quillory
