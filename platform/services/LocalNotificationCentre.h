#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Services {

// A notification channel as the platform describes it.
struct NotificationChannel {
    std::string id, name, description;
    int32_t importance = 0;
    int32_t lockScreenVisibility = 0;
    bool operator==(const NotificationChannel&) const = default;
};

// A local notification handed to the platform: its fire time in local wall-clock ticks.
struct AndroidNotification {
    std::string title, text, smallIcon, largeIcon, intentData;
    int64_t fireTimeTicks = 0;
    bool shouldAutoCancel = false;
    bool operator==(const AndroidNotification&) const = default;
};

// Desktop stand-in for the Android notification centre: channels, scheduled notifications and
// cancel-all, recorded. A channel registration can be set to fail.
class LocalNotificationCentre {
public:
    static LocalNotificationCentre& Current();

    struct Sent {
        AndroidNotification notification;
        std::string channelId;
    };
    bool failChannelRegistration = false;
    std::vector<NotificationChannel> channels;
    // Everything scheduled since the last cancel-all.
    std::vector<Sent> scheduled;
    int32_t sentCount = 0;
    int32_t cancelAllCount = 0;

    void RegisterNotificationChannel(const NotificationChannel& channel);
    void SendNotification(const AndroidNotification& notification, const std::string& channelId);
    void CancelAllNotifications();
};

}  // namespace Services
