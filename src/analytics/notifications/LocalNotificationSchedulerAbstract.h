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

// A group of notification kinds: turns a definition into at most one notification by its kind's delay.
class LocalNotificationSchedulerAbstract {
public:
    virtual ~LocalNotificationSchedulerAbstract() = default;

    LocalNotificationType Type() const { return type_; }
    void SetType(LocalNotificationType type) { type_ = type; }
    // Registers the group's kinds once.
    virtual void Init() = 0;
    virtual std::vector<ScheduledLocalNotification> Build(const LocalNotificationParams& definition);

protected:
    template <class Kind>
    void AddKind(const std::string& name) {
        AddKind(name, std::make_unique<const Kind>());
    }
    void AddKind(const std::string& name, std::unique_ptr<const ILocalNotificationKind> kind);
    std::optional<std::map<std::string, LocalNotificationKindEntry>> kinds_;

private:
    LocalNotificationType type_ = LocalNotificationType::None;
};

}  // namespace LocalNotifications
