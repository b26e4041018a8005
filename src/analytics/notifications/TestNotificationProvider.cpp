#include "analytics/notifications/TestNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

void TestNotificationProvider::Init() {
    if (kinds_) return;
    AddKind("MyTest", [] {
        return DelayFromSeconds(10);
    });
}

}  // namespace LocalNotifications
