#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/notifications/LocalNotificationKindEntry.h"
#include "analytics/notifications/LocalNotificationParams.h"
#include "analytics/notifications/ScheduledLocalNotification.h"

namespace LocalNotifications {

class LocalNotificationFacts;

// A group of notification kinds: turns a definition into at most one notification by its kind's delay.
class LocalNotificationSchedulerAbstract {
public:
    virtual ~LocalNotificationSchedulerAbstract() = default;

    LocalNotificationType Type() const { return type_; }
    void SetType(LocalNotificationType type) { type_ = type; }
    // Registers the group's kinds once.
    virtual void Init() = 0;
    virtual std::vector<ScheduledLocalNotification> Build(const LocalNotificationParams& definition);

    static Engine::TimeSpan DelayFromSeconds(int64_t seconds);
    static Engine::TimeSpan ClampNonNegative(Engine::TimeSpan span);

protected:
    void AddKind(const std::string& name, std::function<Engine::TimeSpan()> delay);
    static LocalNotificationFacts& Facts();
    std::optional<std::map<std::string, LocalNotificationKindEntry>> kinds_;

private:
    LocalNotificationType type_ = LocalNotificationType::None;
};

}  // namespace LocalNotifications
