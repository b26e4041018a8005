/*
 * Reads one definition from a JSON object key by key, overwriting a default only where the value
 * has the expected type.
 */
#include "analytics/notifications/LocalNotificationParams.h"

namespace LocalNotifications {

LocalNotificationParams LocalNotificationParams::FromJson(const Engine::Json& doc) {
    LocalNotificationParams p;
    if (!doc.is_object()) return p;
    auto text = [&](const char* key, std::string& out) {
        if (auto it = doc.find(key); it != doc.end() && it->is_string()) out = it->get<std::string>();
    };
    auto flag = [&](const char* key, bool& out) {
        if (auto it = doc.find(key); it != doc.end() && it->is_boolean()) out = it->get<bool>();
    };
    auto number = [&](const char* key, int32_t& out) {
        if (auto it = doc.find(key); it != doc.end() && it->is_number_integer()) {
            const auto v = it->get<int64_t>();
            // A number outside 32 bits is dropped rather than cut: 3000000000 leaves the default
            // in place.
            if (v >= INT32_MIN && v <= INT32_MAX) out = static_cast<int32_t>(v);
        }
    };
    text("Id", p.Id);
    flag("Enabled", p.Enabled);
    flag("NeedModifierTime", p.NeedModifierTime);
    number("LevelOpen", p.LevelOpen);
    number("MinOffset", p.MinOffset);
    number("MaxOffset", p.MaxOffset);
    text("NoEmojiLoc", p.NoEmojiLoc);
    text("WithEmojiLoc", p.WithEmojiLoc);
    text("AlertAction", p.AlertAction);
    // The type is read as a plain number and cast unchecked, so 99 survives here and fails later,
    // when CreateProvider finds no group for it.
    int32_t type = 0;
    number("Type", type);
    p.Type = static_cast<LocalNotificationType>(type);
    return p;
}

}  // namespace LocalNotifications
