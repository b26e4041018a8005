#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analytics/notifications/LocalNotificationParams.h"

namespace LocalNotifications {

// The configuration document: the daily allowance and the definitions, in document order, which
// is their priority (0 first).
struct LocalNotificationsConfig {
    int32_t CountInDay = 0;
    std::vector<LocalNotificationParams> definitions;

    // None when the text is not a JSON object.
    static std::optional<LocalNotificationsConfig> Parse(const std::string& text);
};

}  // namespace LocalNotifications
