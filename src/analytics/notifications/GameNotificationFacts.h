#pragma once
#include "analytics/notifications/LocalNotificationFacts.h"

namespace Quillory::Analytics {

// The notification kinds' facts from the game systems that exist: the player's level, the match
// tokens, the shop's daily offers, the daily quests' refresh and the device. The battle pass, the
// trophy road's season and the friend invitations keep their neutral answers until they are built.
class GameNotificationFacts : public LocalNotifications::LocalNotificationFacts {
public:
    int32_t PlayerLevel() override;
    int32_t TokenCount() override;
    int32_t TokenLimit() override;
    int32_t TokenRestorePeriod() override;
    int32_t TokenRestoreCount() override;
    bool ShopDailyOffersOpen() override;
    std::optional<int64_t> ServerNowSeconds() override;
    std::optional<int64_t> ShopDailyOffersTime() override;
    int64_t SecondsToDailyQuestsRefresh() override;
    bool EmojiSupported() override;
};

}  // namespace Quillory::Analytics
