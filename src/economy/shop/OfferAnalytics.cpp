/*
 * Flattens a shop offer into the analytics structure and sends it with the record's duration in
 * seconds.
 */
#include "economy/shop/OfferAnalytics.h"

namespace Quillory {

Analytics::AnalyticsEvents::Offer OfferAnalytics::ToAnalytics(const ShopOffer& offer) {
    Analytics::AnalyticsEvents::Offer out;
    out.id = offer.Id();
    // The lifetime is sent as its enum number, so renumbering OfferLifetime would change what the
    // events mean.
    out.kind = static_cast<int32_t>(offer.Lifetime());
    out.storeProductId = offer.InAppId();
    out.lobbyBannerId = offer.LobbyBannerId();
    out.lobbySlotId = offer.LobbySlotId();
    out.price = offer.Price();
    out.items = offer.Items();
    return out;
}

void OfferAnalytics::SendOfferEvent(const ShopOfferRecord& record) {
    // Must come first, as the offer is dereferenced below.
    if (!record.IsValid()) return;
    Analytics::AnalyticsEvents::SendOffersCreated(Analytics::InhouseAnalytics::Instance(), ToAnalytics(*record.offer),
                                                  record.duration.TotalSeconds());
}

}  // namespace Quillory
