#include "analytics/notifications/SocialNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

void SocialNotificationProvider::Init() {
    if (kinds_) return;
    AddKind("UpdateFriends", [] {
        return DelayFromSeconds(Facts().KnownInviteCount() > 0 ? 5 : 0);
    });
}

}  // namespace LocalNotifications
