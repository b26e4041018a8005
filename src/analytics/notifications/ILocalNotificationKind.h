#pragma once
#include <map>
#include <string>

#include "platform/engine/TimeSpan.h"

namespace LocalNotifications {

class LocalNotificationFacts;

// One kind of notification: when it should fire from now, read from the world's facts each time.
class ILocalNotificationKind {
public:
    virtual ~ILocalNotificationKind() = default;
    // Zero or less: not now.
    virtual Engine::TimeSpan Delay() const = 0;
    // Extra data the notification carries; no shipped kind adds any, so the entry's own data is used.
    virtual std::map<std::string, std::string> Data() const { return {}; }

protected:
    static LocalNotificationFacts& Facts();
    static Engine::TimeSpan DelayFromSeconds(int64_t seconds);
    static Engine::TimeSpan ClampNonNegative(Engine::TimeSpan span);
};

}  // namespace LocalNotifications
