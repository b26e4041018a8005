#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/notifications/LocalNotificationsConfig.h"
#include "analytics/notifications/NotificationChannelRecord.h"
#include "analytics/notifications/ScheduledLocalNotification.h"
#include "platform/engine/Event.h"

namespace LocalNotifications {

// Reads the notification definitions of configuration 55 and, when the application goes to the
// background or quits from the foreground, hands the platform what survives the quiet hours, one
// notification per moment and the daily allowance. Coming back cancels them all.
class LocalNotificationsManager {
public:
    struct Statics {
        std::unique_ptr<LocalNotificationsManager> instance;
        std::optional<Infrastructure::NotificationChannelRecord> channel;
        Engine::Event<> ConfigLoaded;
        Engine::Event<const std::vector<ScheduledLocalNotification>&> NotificationsScheduled;
    };
    static Statics& S();

    static void Create();
    static LocalNotificationsManager& Instance();

    void Reschedule();
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void LoadConfig();
    // Replaces the config with the text's (what LoadConfig does with configuration 55's text).
    void LoadConfigText(const std::string& text);
    void UseTestConfig();
    int32_t IndexOf(const std::string& id) const;
    bool NeedsTimeShift(const std::string& id) const;
    const std::optional<LocalNotificationsConfig>& Config() const { return config_; }

    static const Infrastructure::NotificationChannelRecord& GetChannel();
    static void Send(const ScheduledLocalNotification& notification);
    static void CancelAll();

    // The steps after collecting: one per moment, then the daily allowance (public for its table of cases).
    static std::vector<ScheduledLocalNotification> Limit(std::vector<ScheduledLocalNotification> all, int32_t countInDay);

private:
    LocalNotificationsManager() = default;
    void Subscribe();
    void RebuildIndex();
    bool HasTranslations(const LocalNotificationParams& definition) const;

    std::optional<LocalNotificationsConfig> config_;
    std::map<std::string, const LocalNotificationParams*> index_;
    std::vector<std::string> ids_;
    bool paused_ = false;
    Engine::Event<bool>::Token pauseToken_ = 0;
    Engine::Event<>::Token quitToken_ = 0;
    uint64_t configToken_ = 0;
};

}  // namespace LocalNotifications
