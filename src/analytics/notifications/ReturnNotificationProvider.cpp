/*
 * Supplies two absence reminders with fixed delays that consult no facts, and registers them once
 * in Init.
 */
#include "analytics/notifications/ReturnNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

namespace {

class Return3days final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        // Three days and 16 hours: 88 hours, or 316800 seconds.
        return Engine::TimeSpan::FromSeconds(int64_t{(3 * 24 + 16) * 3600});
    }
};

class Return7days final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        // Seven days and 16 hours: 184 hours, or 662400 seconds.
        return Engine::TimeSpan::FromSeconds(int64_t{(7 * 24 + 16) * 3600});
    }
};

}  // namespace

void ReturnNotificationProvider::Init() {
    if (kinds_) return;
    AddKind<Return3days>("Return3days");
    AddKind<Return7days>("Return7days");
}

}  // namespace LocalNotifications
