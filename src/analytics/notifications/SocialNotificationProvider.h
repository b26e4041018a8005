#pragma once
#include "analytics/notifications/LocalNotificationSchedulerAbstract.h"

namespace LocalNotifications {

// Friend invitations from known senders.
class SocialNotificationProvider : public LocalNotificationSchedulerAbstract {
public:
    void Init() override;
};

}  // namespace LocalNotifications
