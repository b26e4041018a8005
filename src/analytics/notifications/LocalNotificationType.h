/*
 * Numbers the notification types as the configuration writes them and names them for log lines.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace LocalNotifications {

enum class LocalNotificationType : int32_t { None = 0, Test = 1, Quests = 2, Season = 3, Shop = 4, Battle = 5, Social = 6, Return = 7 };

inline std::string_view LocalNotificationTypeName(LocalNotificationType type) {
    constexpr std::string_view kNames[] = {"None", "Test", "Quests", "Season", "Shop", "Battle", "Social", "Return"};
    const auto i = static_cast<int32_t>(type);
    // kNames follows the enum values by position, so a new type needs its name there and a higher
    // bound here.
    return i >= 0 && i < 8 ? kNames[i] : std::string_view("None");
}

}  // namespace LocalNotifications
