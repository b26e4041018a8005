/*
 * Keeps channels and pending notifications in the current world's instance. Channel ids are not
 * checked when sending, and registering the same channel twice lists it twice.
 */
#include "platform/services/LocalNotificationCentre.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace Services {

LocalNotificationCentre& LocalNotificationCentre::Current() { return Engine::World::Current().Get<LocalNotificationCentre>(); }

void LocalNotificationCentre::RegisterNotificationChannel(const NotificationChannel& channel) {
    if (failChannelRegistration) throw std::runtime_error("the notification service refused the channel " + channel.id);
    channels.push_back(channel);
}

void LocalNotificationCentre::SendNotification(const AndroidNotification& notification, const std::string& channelId) {
    ++sentCount;
    scheduled.push_back(Sent{notification, channelId});
}

void LocalNotificationCentre::CancelAllNotifications() {
    ++cancelAllCount;
    // Empties only the pending list; sentCount still covers the cancelled notifications, and
    // channels stay registered.
    scheduled.clear();
}

}  // namespace Services
