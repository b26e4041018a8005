#pragma once
#include <cstdint>
#include <string>

#include "analytics/notifications/LocalNotificationType.h"
#include "platform/engine/Json.h"

namespace LocalNotifications {

// One notification definition of the configuration document (its keys are the document's).
struct LocalNotificationParams {
    std::string Id;
    bool Enabled = false;
    bool NeedModifierTime = false;
    int32_t LevelOpen = 0;
    int32_t MinOffset = 0;
    int32_t MaxOffset = 0;
    std::string NoEmojiLoc;
    std::string WithEmojiLoc;
    std::string AlertAction;
    LocalNotificationType Type = LocalNotificationType::None;

    // Values of the wrong type keep their defaults.
    static LocalNotificationParams FromJson(const Engine::Json& doc);
};

}  // namespace LocalNotifications
