/*
 * Registers a notification channel with the platform's notification centre and keeps it as a value
 * that can be compared and hashed.
 */
#include "analytics/notifications/NotificationChannelRecord.h"

#include <functional>

#include "platform/engine/Debug.h"

namespace Infrastructure {

NotificationChannelRecord NotificationChannelRecord::Register(const Services::NotificationChannel& channel) {
    try {
        Services::LocalNotificationCentre::Current().RegisterNotificationChannel(channel);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
    return NotificationChannelRecord(channel);
}

size_t NotificationChannelRecord::Hash() const {
    size_t h = std::hash<std::string>{}(channel_.id);
    // Multiplying by 31 before each addition makes order count, so swapping name and description
    // normally changes the hash.
    for (const auto& part : {channel_.name, channel_.description}) h = h * 31 + std::hash<std::string>{}(part);
    return h * 31 + static_cast<size_t>(channel_.importance * 7 + channel_.lockScreenVisibility);
}

}  // namespace Infrastructure
