#include "analytics/notifications/ShopNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

void ShopNotificationProvider::Init() {
    if (kinds_) return;
    AddKind("UpdateShopDailyGifts", [] {
        auto& f = Facts();
        const auto now = f.ServerNowSeconds();
        const auto last = f.ShopDailyOffersTime();
        // Before the server's clock is known there is no moment to count from.
        if (!f.ShopDailyOffersOpen() || !now || !last) return Engine::TimeSpan(0);
        return ClampNonNegative(Engine::TimeSpan::FromSeconds(int64_t{86400} - (*now - *last)));
    });
    AddKind("UpdateOffers", [] {
        return Engine::TimeSpan(0);
    });
}

}  // namespace LocalNotifications
