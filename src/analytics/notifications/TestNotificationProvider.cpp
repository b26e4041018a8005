/*
 * Supplies one test reminder kind with a constant delay of ten seconds, whatever the game's state,
 * and registers it once in Init.
 */
#include "analytics/notifications/TestNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

namespace {

class MyTest final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        return DelayFromSeconds(10);
    }
};

}  // namespace

void TestNotificationProvider::Init() {
    if (kinds_) return;
    AddKind<MyTest>("MyTest");
}

}  // namespace LocalNotifications
