/*
 * Formats a scheduled notification as one readable line, its type name before its moment.
 */
#include "analytics/notifications/ScheduledLocalNotification.h"

namespace LocalNotifications {

std::string ScheduledLocalNotification::ToString() const {
    return std::string(LocalNotificationTypeName(type)) + ": " + moment.ToString("s");
}

}  // namespace LocalNotifications
