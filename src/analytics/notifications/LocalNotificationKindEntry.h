#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/engine/TimeSpan.h"

namespace LocalNotifications {

// One kind of a kind group: its name and when it should fire from now (zero or less: not now).
struct LocalNotificationKindEntry {
    std::string name;
    std::map<std::string, std::string> data;
    std::function<Engine::TimeSpan()> delay;
    std::function<std::map<std::string, std::string>()> dataFunction;
};

}  // namespace LocalNotifications
