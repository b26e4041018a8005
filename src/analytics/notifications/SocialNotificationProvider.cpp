/*
 * Supplies one reminder kind for friend invitations and registers it once.
 */
#include "analytics/notifications/SocialNotificationProvider.h"

#include "analytics/notifications/LocalNotificationFacts.h"

namespace LocalNotifications {

namespace {

class UpdateFriends final : public ILocalNotificationKind {
public:
    Engine::TimeSpan Delay() const override {
        // The number of invites does not matter: one or ten give 5 seconds, none gives 0.
        return DelayFromSeconds(Facts().KnownInviteCount() > 0 ? 5 : 0);
    }
};

}  // namespace

void SocialNotificationProvider::Init() {
    if (kinds_) return;
    AddKind<UpdateFriends>("UpdateFriends");
}

}  // namespace LocalNotifications
