/*
 * Supplies one reminder kind, timed for when the tokens are full again.
 */
#include "analytics/notifications/TokensNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

namespace {

class UpdateTankTokens final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        auto& f = Facts();
        const int64_t count = f.TokenCount(), limit = f.TokenLimit(), restoreCount = f.TokenRestoreCount();
        // Nothing to wait for when full; a zero restoreCount must not reach the division below.
        if (count >= limit || restoreCount == 0) return Engine::TimeSpan(0);
        // With 7 of 10 tokens and 2 restored per 3600 seconds: 3 * 1800 = 5400 seconds.
        return DelayFromSeconds((limit - count) * (f.TokenRestorePeriod() / restoreCount));
    }
};

}  // namespace

void TokensNotificationProvider::Init() {
    if (kinds_) return;
    AddKind<UpdateTankTokens>("UpdateTankTokens");
}

}  // namespace LocalNotifications
