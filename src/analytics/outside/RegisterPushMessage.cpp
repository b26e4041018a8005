/*
 * Assembles the JSON body that registers a push token, joining the caller's four arguments with
 * player, build and device state. That state is read at the moment of the call, so the figures are
 * as fresh as the call is late.
 */
#include "analytics/outside/RegisterPushMessage.h"

#include "core/platform/OsInfo.h"
#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "core/settings/Defs.h"
#include "economy/shop/CohortCalculator.h"
#include "economy/shop/PurchaseHistory.h"
#include "net/SignInNeighbours.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"

namespace Quillory::Analytics {

namespace {

// GetCount takes an item and not a number, so a temporary item is made for the id.
int32_t Owned(int32_t id) { return InventoryManager::Instance().GetCount(*ItemParams::Create(id, 0)); }

}  // namespace

Engine::Json RegisterPushMessage::Build(const std::string& playerId, const std::string& token, const std::string& language,
                                        int32_t timeZone) {
    Engine::Json m = Engine::Json::object();
    m["player_id"] = playerId;
    m["device_token"] = token;
    // Sent as a JSON boolean, unlike "develop", which is a number. Cohort value 0 gives false, 1
    // or more gives true.
    m["is_paying"] = static_cast<int32_t>(CohortCalculator::Cohort()) > 0;
    m["coins"] = Owned(1001);
    m["gems"] = Owned(2001);
    m["level"] = Player::MyPlayerInfo::Level();
    m["language"] = language;
    // Platform code and version joined by a colon: code 2 with version "1.4.0" gives "2:1.4.0".
    m["app_version"] = std::to_string(static_cast<int32_t>(Core::StorePlatform::Current())) + ":" + Core::VersionController::AppVersion;
    int32_t sdk = 0;
    // A string in both cases: SDK level 33 is sent as "33", and where no level can be had the
    // system's version text is used.
    m["os_version"] = Core::OsInfo::TryGetSdkInt(sdk) ? std::to_string(sdk) : Core::OsInfo::OsVersionText();
    m["develop"] = Core::Defs::IsVerboseLogging ? 1 : 0;
    m["allow_invites"] = 1;
    m["utc_shift"] = timeZone;
    m["unreliable_device_id"] = SignInNeighbours::Current().DeviceUniqueId();
    // Without a known purchase the key is left out altogether. The stored time is in seconds since
    // the Unix epoch, so 86400 means 2 January 1970.
    if (const auto last = PurchaseHistory::TryGetLastPurchaseTime()) {
        const auto when = Engine::DateTime::UnixEpoch().Add(Engine::TimeSpan::FromSeconds(*last));
        m["last_payment_date"] = when.ToString("o");
    }
    return m;
}

}  // namespace Quillory::Analytics
