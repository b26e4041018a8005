/*
 * Declares the provider of absence reminders, whose Init override registers its kinds.
 */
#pragma once
#include "analytics/notifications/LocalNotificationSchedulerAbstract.h"

namespace LocalNotifications {

// Plain absence.
class ReturnNotificationProvider : public LocalNotificationSchedulerAbstract {
public:
    void Init() override;
};

}  // namespace LocalNotifications
