#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillory::Analytics {

// Game moments as attribution events ("af_*"), sent through the shared composite to every service.
class AnalyticsHelpers {
public:
    static void SendLogin();
    static void SendLevelAchieved(int32_t level);
    // The tutorial's id by name and value.
    static void SendTutorialCompletion(std::string_view tutorialName, int32_t tutorialValue);
    static void SendAdView(const std::optional<std::string>& adType);
    // The store product's title, currency and price; a parsable price also goes to Facebook as a purchase.
    static void SendPurchase(const std::optional<std::string>& productId);
};

}  // namespace Quillory::Analytics
