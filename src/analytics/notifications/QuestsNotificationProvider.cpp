#include "analytics/notifications/QuestsNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

void QuestsNotificationProvider::Init() {
    if (kinds_) return;
    AddKind("UpdateDailyGifts", [] {
        return DelayFromSeconds(Facts().HasTaskRewardToTake() ? 1 : 0);
    });
    AddKind("UpdateDailyQuests", [] {
        return DelayFromSeconds(Facts().SecondsToDailyQuestsRefresh());
    });
    AddKind("UpdateBattlePassQuests", [] {
        return DelayFromSeconds(Facts().SecondsToPassQuestsRefresh());
    });
}

}  // namespace LocalNotifications
