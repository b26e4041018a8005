#pragma once
#include <cstdint>
#include <string>

#include "analytics/notifications/LocalNotificationType.h"
#include "platform/engine/DateTime.h"
#include "platform/services/LocalNotificationCentre.h"

namespace LocalNotifications {

// One notification ready for the platform: its definition's id and priority, and the local moment.
struct ScheduledLocalNotification {
    std::string id;
    LocalNotificationType type = LocalNotificationType::None;
    int32_t priority = 0;
    Engine::DateTime moment;
    Services::AndroidNotification notification;

    bool operator==(const ScheduledLocalNotification& o) const {
        return id == o.id && type == o.type && priority == o.priority && moment == o.moment && notification == o.notification;
    }
    // "Type: yyyy-MM-ddTHH:mm:ss"
    std::string ToString() const;
};

}  // namespace LocalNotifications
