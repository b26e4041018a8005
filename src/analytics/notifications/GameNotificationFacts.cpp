#include "analytics/notifications/GameNotificationFacts.h"

#include "core/platform/OsInfo.h"
#include "core/platform/StorePlatform.h"
#include "economy/TokensManager.h"
#include "economy/shop/ShopDailyOffersController.h"
#include "economy/shop/ShopOffersManager.h"
#include "net/ZenithTime.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory::Analytics {

namespace {

int64_t UnixSecondsOf(const Engine::DateTime& utc) {
    return (utc.Ticks() - Engine::DateTime::UnixEpochTicks) / Engine::TimeSpan::TicksPerSecond;
}

}  // namespace

int32_t GameNotificationFacts::PlayerLevel() { return Player::MyPlayerInfo::Level(); }
int32_t GameNotificationFacts::TokenCount() { return TokensManager::Count(); }
int32_t GameNotificationFacts::TokenLimit() { return TokensManager::Limit(); }
int32_t GameNotificationFacts::TokenRestorePeriod() { return TokensManager::RestorePeriod(); }
int32_t GameNotificationFacts::TokenRestoreCount() { return TokensManager::RestoreCount(); }

bool GameNotificationFacts::ShopDailyOffersOpen() {
    const auto* daily = ShopOffersManager::Daily();
    return daily && daily->IsUnlocked();
}

std::optional<int64_t> GameNotificationFacts::ServerNowSeconds() {
    const int64_t now = ZenithTime::ServerNowSeconds();
    if (now <= 0) return std::nullopt;
    return now;
}

std::optional<int64_t> GameNotificationFacts::ShopDailyOffersTime() {
    const auto time = ShopDailyOffersController::NextUpdateTime();
    if (!time) return std::nullopt;
    return UnixSecondsOf(time->ToUniversalTime());
}

// The next local midnight, counted as wall-clock seconds since 1970, minus the server's now.
int64_t GameNotificationFacts::SecondsToDailyQuestsRefresh() {
    const auto now = ServerNowSeconds();
    if (!now) return 0;
    const auto localNow = Engine::DateTime::Now();
    const auto midnight = localNow.Date().AddDays(1);
    return UnixSecondsOf(midnight) - *now;
}

bool GameNotificationFacts::EmojiSupported() {
    if (Core::StorePlatform::RuntimePlatformCode() == Core::StorePlatform::IPhonePlatformCode) return true;
    int32_t sdk = 0;
    return Core::StorePlatform::RuntimePlatformCode() == Core::StorePlatform::AndroidPlatformCode && Core::OsInfo::TryGetSdkInt(sdk) &&
           sdk > 22;
}

}  // namespace Quillory::Analytics
