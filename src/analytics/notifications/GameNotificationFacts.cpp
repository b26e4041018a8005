/*
 * Collects the facts that game notifications need from the economy, progression, social and
 * platform code. Each method reads its source when called and keeps no state here. Where a
 * manager, season or invite object may be absent, the answer falls back to false or 0, and unknown
 * times come back as an empty optional. A caller therefore cannot tell an absent manager from one
 * that reports 0 seconds.
 */
#include "analytics/notifications/GameNotificationFacts.h"

#include "core/platform/OsInfo.h"
#include "core/platform/StorePlatform.h"
#include "core/time/HollTime.h"
#include "economy/TokensManager.h"
#include "economy/shop/ShopDailyOffersController.h"
#include "economy/shop/ShopOffersManager.h"
#include "net/ZenithTime.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "progress/player/MyPlayerInfo.h"
#include "progression/battlepass/BattlePassManager.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/trophyroad/TrophyRoadModel.h"
#include "social/friends/IncomingFriendInvites.h"

namespace Quillory::Analytics {

int32_t GameNotificationFacts::PlayerLevel() { return Player::MyPlayerInfo::Level(); }
int32_t GameNotificationFacts::TokenCount() { return TokensManager::Count(); }
int32_t GameNotificationFacts::TokenLimit() { return TokensManager::Limit(); }
int32_t GameNotificationFacts::TokenRestorePeriod() { return TokensManager::RestorePeriod(); }
int32_t GameNotificationFacts::TokenRestoreCount() { return TokensManager::RestoreCount(); }

bool GameNotificationFacts::ShopDailyOffersOpen() {
    const auto* daily = ShopOffersManager::Daily();
    // Both are needed: the daily offers must exist and be unlocked.
    return daily && daily->IsUnlocked();
}

std::optional<int64_t> GameNotificationFacts::ServerNowSeconds() {
    const int64_t now = ZenithTime::ServerNowSeconds();
    // Zero and negative values mean the server time is not known, so callers get an empty optional
    // and not a date around 1970.
    if (now <= 0) return std::nullopt;
    return now;
}

std::optional<int64_t> GameNotificationFacts::ShopDailyOffersTime() {
    const auto time = ShopDailyOffersController::NextUpdateTime();
    if (!time) return std::nullopt;
    // Converted to universal time first, since Unix seconds are counted in UTC.
    return ::Core::HollTime::ToUnixSeconds(time->ToUniversalTime());
}

// The next local midnight, counted as wall-clock seconds since 1970, minus the server's now.
int64_t GameNotificationFacts::SecondsToDailyQuestsRefresh() {
    const auto now = ServerNowSeconds();
    // Without the server's time no difference can be formed, and 0 is returned.
    if (!now) return 0;
    const auto localNow = Engine::DateTime::Now();
    const auto midnight = localNow.Date().AddDays(1);
    return ::Core::HollTime::ToUnixSeconds(midnight) - *now;
}

bool GameNotificationFacts::HasTaskRewardToTake() {
    const auto* tasks = GameTasksManager::Instance();
    // The null check comes first, so the manager is asked only when it exists.
    return tasks && tasks->HasRewardToTake();
}

int64_t GameNotificationFacts::SecondsToPassQuestsRefresh() {
    const auto* tasks = GameTasksManager::Instance();
    // 0 stands both for a missing manager and for a refresh that is due.
    return tasks ? tasks->SecondsToPassQuestsRefresh() : 0;
}

int64_t GameNotificationFacts::SecondsToNextLevelUnlock() {
    const auto* pass = BattlePassManager::Instance();
    return pass ? pass->TimeToNextLevelUnlock() : 0;
}

bool GameNotificationFacts::IsSeasonMarked() {
    const auto* pass = BattlePassManager::Instance();
    return pass && pass->IsSeasonStarted();
}

int64_t GameNotificationFacts::SecondsToSeasonStart() {
    const auto* pass = BattlePassManager::Instance();
    return pass ? pass->TimeToStart() : 0;
}

bool GameNotificationFacts::CanCompleteSeason() {
    const auto* pass = BattlePassManager::Instance();
    return pass && pass->CanCompleteSeason();
}

int64_t GameNotificationFacts::SecondsToSeasonEnd() {
    const auto* pass = BattlePassManager::Instance();
    return pass ? pass->TimeLeft() : 0;
}

int64_t GameNotificationFacts::SecondsToTrophyRoadSeasonEnd() { return Sources::Scripts::TrophyRoad::TrophyRoadModel::SeasonSecondsLeft(); }

// Rewards of the free track, and of the paid one too when the pass is owned.
bool GameNotificationFacts::HasNotIssuedPassRewards() {
    const auto* pass = BattlePassManager::Instance();
    // Without a running season there are no tracks to ask about, so nothing counts as waiting.
    if (!pass || !pass->Season()) return false;
    // Without the premium pass, paid rewards are left out: a player whose waiting rewards are all
    // on the paid track gets false.
    if (pass->HasPremium()) return !pass->GetRewards({TypeReward::Free, TypeReward::Paid}).empty();
    return !pass->GetRewards({TypeReward::Free}).empty();
}

int32_t GameNotificationFacts::KnownInviteCount() {
    const auto* invites = Friends::IncomingFriendInvites::Existing();
    return invites ? invites->KnownInviteCount() : 0;
}

bool GameNotificationFacts::EmojiSupported() {
    // On iPhone the answer needs no system version, so the SDK lookup below is not reached.
    if (Core::StorePlatform::RuntimePlatformCode() == Core::StorePlatform::IPhonePlatformCode) return true;
    int32_t sdk = 0;
    // The platform is compared before the SDK is read, and a failed read counts as unsupported.
    // The comparison is strict: 22 gives false, 23 gives true.
    return Core::StorePlatform::RuntimePlatformCode() == Core::StorePlatform::AndroidPlatformCode && Core::OsInfo::TryGetSdkInt(sdk) &&
           sdk > 22;
}

}  // namespace Quillory::Analytics
