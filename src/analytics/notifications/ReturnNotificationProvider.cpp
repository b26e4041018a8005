#include "analytics/notifications/ReturnNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

void ReturnNotificationProvider::Init() {
    if (kinds_) return;
    AddKind("Return3days", [] {
        return Engine::TimeSpan::FromSeconds(int64_t{(3 * 24 + 16) * 3600});
    });
    AddKind("Return7days", [] {
        return Engine::TimeSpan::FromSeconds(int64_t{(7 * 24 + 16) * 3600});
    });
}

}  // namespace LocalNotifications
