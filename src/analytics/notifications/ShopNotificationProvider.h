#pragma once
#include "analytics/notifications/LocalNotificationSchedulerAbstract.h"

namespace LocalNotifications {

// The shop's daily gifts; the offers never remind.
class ShopNotificationProvider : public LocalNotificationSchedulerAbstract {
public:
    void Init() override;
};

}  // namespace LocalNotifications
