#pragma once
#include "analytics/notifications/LocalNotificationSchedulerAbstract.h"

namespace LocalNotifications {

// The match tokens refilled.
class TokensNotificationProvider : public LocalNotificationSchedulerAbstract {
public:
    void Init() override;
};

}  // namespace LocalNotifications
