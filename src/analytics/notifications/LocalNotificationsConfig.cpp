/*
 * Parses the configuration text into the daily allowance and the definitions; a missing or
 * mistyped member leaves its default.
 */
#include "analytics/notifications/LocalNotificationsConfig.h"
#include "platform/engine/JsonText.h"

namespace LocalNotifications {

std::optional<LocalNotificationsConfig> LocalNotificationsConfig::Parse(const std::string& text) {
    const Engine::Json doc = Engine::JsonText::Parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    LocalNotificationsConfig config;
    if (auto it = doc.find("CountInDay"); it != doc.end() && it->is_number_integer()) {
        const auto v = it->get<int64_t>();
        // Clamped rather than rejected: -5 becomes 0, which permits nothing, and 3000000000
        // becomes INT32_MAX.
        config.CountInDay = v < 0 ? 0 : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
    }
    if (auto it = doc.find("parsedNotificationsParams"); it != doc.end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            auto p = LocalNotificationParams::FromJson(value);
            // The member's key is the id and overrides an Id inside the value; a value that is not
            // an object still takes a place, as a disabled definition.
            p.Id = key;
            config.definitions.push_back(std::move(p));
        }
    }
    return config;
}

}  // namespace LocalNotifications
