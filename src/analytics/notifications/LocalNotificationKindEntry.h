#pragma once
#include <map>
#include <memory>
#include <string>

#include "analytics/notifications/ILocalNotificationKind.h"

namespace LocalNotifications {

// One kind of a kind group: its name, its data and the kind that says when it should fire.
struct LocalNotificationKindEntry {
    std::string name;
    std::map<std::string, std::string> data;
    std::unique_ptr<const ILocalNotificationKind> kind;
};

}  // namespace LocalNotifications
