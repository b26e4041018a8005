#pragma once
#include <cstdint>
#include <optional>

#include "platform/engine/Service.h"

namespace LocalNotifications {

// What the notification kinds read of the game systems they remind of. The neutral answers
// remind of nothing: a world without the provider schedules only the fixed-delay kinds.
class LocalNotificationFacts : public Engine::Service {
public:
    static constexpr const char* kProvider = "Quillory::Analytics::NotificationsModule";

    virtual int32_t PlayerLevel() { return 0; }
    virtual int32_t TokenCount() { return 0; }
    virtual int32_t TokenLimit() { return 0; }
    virtual int32_t TokenRestorePeriod() { return 0; }
    virtual int32_t TokenRestoreCount() { return 0; }
    virtual bool ShopDailyOffersOpen() { return false; }
    // The server's now in Unix seconds; none before the clock is synchronised.
    virtual std::optional<int64_t> ServerNowSeconds() { return std::nullopt; }
    // The shop's last daily-offers time in Unix seconds; none before the first.
    virtual std::optional<int64_t> ShopDailyOffersTime() { return std::nullopt; }
    virtual bool HasTaskRewardToTake() { return false; }
    virtual int64_t SecondsToDailyQuestsRefresh() { return 0; }
    virtual int64_t SecondsToPassQuestsRefresh() { return 0; }
    virtual int64_t SecondsToNextLevelUnlock() { return 0; }
    virtual bool IsSeasonMarked() { return false; }
    virtual int64_t SecondsToSeasonStart() { return 0; }
    virtual bool CanCompleteSeason() { return false; }
    virtual int64_t SecondsToSeasonEnd() { return 0; }
    virtual int64_t SecondsToTrophyRoadSeasonEnd() { return 0; }
    virtual bool HasNotIssuedPassRewards() { return false; }
    virtual int32_t KnownInviteCount() { return 0; }
    // The device shows emoji (iOS, Android above API level 22).
    virtual bool EmojiSupported() { return false; }
};

}  // namespace LocalNotifications
