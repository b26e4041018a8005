/*
 * Supplies three reminder kinds for tasks, each turning a fact about the player into a delay, and
 * registers them in Init.
 */
#include "analytics/notifications/QuestsNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

namespace {

class UpdateDailyGifts final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        // A waiting reward is due almost at once, so it gives 1 second; 0 means there is nothing
        // to remind of.
        return DelayFromSeconds(Facts().HasTaskRewardToTake() ? 1 : 0);
    }
};

class UpdateDailyQuests final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        return DelayFromSeconds(Facts().SecondsToDailyQuestsRefresh());
    }
};

class UpdateBattlePassQuests final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        return DelayFromSeconds(Facts().SecondsToPassQuestsRefresh());
    }
};

}  // namespace

void QuestsNotificationProvider::Init() {
    // A second Init must not add the kinds twice.
    if (kinds_) return;
    AddKind<UpdateDailyGifts>("UpdateDailyGifts");
    AddKind<UpdateDailyQuests>("UpdateDailyQuests");
    AddKind<UpdateBattlePassQuests>("UpdateBattlePassQuests");
}

}  // namespace LocalNotifications
