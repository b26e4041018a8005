#pragma once
#include "analytics/notifications/LocalNotificationSchedulerAbstract.h"

namespace LocalNotifications {

// The battle pass and the trophy road's seasons.
class SeasonNotificationProvider : public LocalNotificationSchedulerAbstract {
public:
    void Init() override;
};

}  // namespace LocalNotifications
