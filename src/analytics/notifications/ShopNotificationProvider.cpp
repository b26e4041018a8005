/*
 * Supplies the shop's two reminder kinds, of which only the daily gifts can give a delay above
 * zero.
 */
#include "analytics/notifications/ShopNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

namespace {

class UpdateShopDailyGifts final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        auto& f = Facts();
        const auto now = f.ServerNowSeconds();
        const auto last = f.ShopDailyOffersTime();
        // Before the server's clock is known there is no moment to count from.
        if (!f.ShopDailyOffersOpen() || !now || !last) return Engine::TimeSpan(0);
        // One day after the last offers time: with last at 1000 and now at 4600, 86400 - 3600
        // leaves 82800 seconds. After more than a day the difference is negative, hence the clamp.
        return ClampNonNegative(Engine::TimeSpan::FromSeconds(int64_t{86400} - (*now - *last)));
    }
};

class UpdateOffers final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        return Engine::TimeSpan(0);
    }
};

}  // namespace

void ShopNotificationProvider::Init() {
    if (kinds_) return;
    AddKind<UpdateShopDailyGifts>("UpdateShopDailyGifts");
    AddKind<UpdateOffers>("UpdateOffers");
}

}  // namespace LocalNotifications
