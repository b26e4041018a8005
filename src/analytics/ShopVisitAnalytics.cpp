/*
 * Times stays on the shop slide and reports them as shop-visit events. OnEnable subscribes through
 * the hooks; a slide change then starts or ends a visit, and an offer event inside a visit sends
 * its own record. A visit left without such an event is reported once on leaving.
 */
#include "analytics/ShopVisitAnalytics.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Quillory::Analytics {

ShopVisitAnalytics::Statics& ShopVisitAnalytics::S() { return Engine::World::Current().Statics<ShopVisitAnalytics>(); }

void ShopVisitAnalytics::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ShopVisitAnalytics>("ShopVisitAnalytics");
}

void ShopVisitAnalytics::OnEnable() {
    const auto& hooks = GetHooks();
    // A hook that is not set is skipped, and its subscription stays empty for OnDisable.
    if (hooks.subscribeSlideChanged) {
        slideSubscription_ = hooks.subscribeSlideChanged([this](bool toShop) { OnSlideChanged(toShop); });
    }
    if (hooks.subscribeOfferClicked) {
        offerSubscription_ = hooks.subscribeOfferClicked(
            [this](const Offer& offer, const std::vector<Offer>& shown) { OnOfferClicked(offer, shown); });
    }
}

void ShopVisitAnalytics::OnDisable() {
    // A running visit is not ended: only the subscriptions stop.
    if (slideSubscription_) slideSubscription_();
    if (offerSubscription_) offerSubscription_();
    slideSubscription_ = nullptr;
    offerSubscription_ = nullptr;
}

int32_t ShopVisitAnalytics::SecondsSince(float start) {
    const double seconds = static_cast<double>(Engine::Time::unscaledTime()) - static_cast<double>(start);
    // Written as a negation so that NaN gives 0 too, like a start in the future. Otherwise the
    // fraction is cut: 12.9 gives 12.
    if (!(seconds > 0.0)) return 0;
    return static_cast<int32_t>(std::min(std::trunc(seconds), 2147483647.0));
}

void ShopVisitAnalytics::OnSlideChanged(bool toShopSlide) {
    const auto& hooks = GetHooks();
    if (!hooks.shopExists || !hooks.shopExists()) return;
    if (!toShopSlide) {
        // A visit with a click has already been reported by OnOfferClicked, so leaving sends
        // nothing more.
        if (inShop_ && !clicked_) SendVisit();
        inShop_ = false;
        clicked_ = false;
        enteredAt_ = -1.0f;
    } else {
        inShop_ = true;
        clicked_ = false;
        enteredAt_ = Engine::Time::unscaledTime();
    }
    // Forgets the last click in both directions, so the first click of a visit is timed from its
    // entry.
    lastClickAt_ = -1.0f;
}

void ShopVisitAnalytics::SendVisit() {
    auto& progress = ProgressSyncManager::Instance();
    progress.BeginChanges(ProgressOperation::Analytics);
    AnalyticsEvents::SendShopVisit(InhouseAnalytics::Instance(), 0, -1, SecondsSince(enteredAt_), std::nullopt,
                                   LastWindowTag(), {});
    progress.EndChanges();
}

void ShopVisitAnalytics::OnOfferClicked(const Offer& offer, const std::vector<Offer>& shown) {
    if (!inShop_) return;
    auto& progress = ProgressSyncManager::Instance();
    progress.BeginChanges(ProgressOperation::Analytics);
    // Later clicks are timed from the one before: entering at 100 and clicking at 130 and 145
    // reports 30 and then 15 seconds.
    const float start = lastClickAt_ >= 0.0f ? lastClickAt_ : enteredAt_;
    AnalyticsEvents::SendShopVisit(InhouseAnalytics::Instance(), 1, offer.kind, SecondsSince(start), offer.id,
                                   LastWindowTag(), shown);
    lastClickAt_ = Engine::Time::unscaledTime();
    clicked_ = true;
    progress.EndChanges();
}

}  // namespace Quillory::Analytics
