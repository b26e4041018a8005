#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "analytics/notifications/LocalNotificationKindEntry.h"
#include "analytics/notifications/LocalNotificationParams.h"
#include "analytics/notifications/LocalNotificationSchedulerAbstract.h"
#include "analytics/notifications/ScheduledLocalNotification.h"
#include "platform/engine/DateTime.h"

namespace LocalNotifications {

// The quiet hours (23:00 to 08:00, across midnight), the kind groups by type and the making of
// one platform notification.
class LocalNotificationScheduler {
public:
    static constexpr int32_t QuietHoursStart = 23;
    static constexpr int32_t QuietHoursEnd = 8;

    struct Statics {
        std::map<LocalNotificationType, std::unique_ptr<LocalNotificationSchedulerAbstract>> groups;
        std::mt19937 random{std::random_device{}()};
    };

    // The kind group of the type, created once; none (logged) for a type without one.
    static LocalNotificationSchedulerAbstract* CreateProvider(LocalNotificationType type);
    static bool IsInQuietHours(const Engine::DateTime& moment);
    static Engine::DateTime MoveOutOfQuietHours(const Engine::DateTime& moment);
    // Uniform whole seconds between the two bounds (in minutes, either order), inclusive.
    static Engine::TimeSpan RandomOffset(int32_t minMinutes, int32_t maxMinutes);
    static std::string ChooseText(const std::string& withEmojiKey, const std::string& noEmojiKey);
    static bool EmojiSupported();
    static Services::AndroidNotification BuildAndroidNotification(const Engine::DateTime& moment, const std::string& titleKey,
                                                                  const std::string& textKey,
                                                                  const std::map<std::string, std::string>& data);
    // The notification of a definition after the delay from the device's local now, or none (level,
    // unknown id, quiet hours without a shift).
    static std::optional<ScheduledLocalNotification> CreateNotification(const LocalNotificationParams& definition,
                                                                        LocalNotificationType type,
                                                                        const LocalNotificationKindEntry& kind,
                                                                        Engine::TimeSpan delay);
};

}  // namespace LocalNotifications
