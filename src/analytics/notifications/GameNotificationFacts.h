#pragma once
#include "analytics/notifications/LocalNotificationFacts.h"

namespace Quillory::Analytics {

// The notification kinds' facts from the game systems: the player's level, the match tokens, the
// shop's daily offers, the tasks, the battle pass, the trophy road's season, the friend invitations
// and the device.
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
    bool HasTaskRewardToTake() override;
    int64_t SecondsToDailyQuestsRefresh() override;
    int64_t SecondsToPassQuestsRefresh() override;
    int64_t SecondsToNextLevelUnlock() override;
    bool IsSeasonMarked() override;
    int64_t SecondsToSeasonStart() override;
    bool CanCompleteSeason() override;
    int64_t SecondsToSeasonEnd() override;
    int64_t SecondsToTrophyRoadSeasonEnd() override;
    bool HasNotIssuedPassRewards() override;
    int32_t KnownInviteCount() override;
    bool EmojiSupported() override;
};

}  // namespace Quillory::Analytics
