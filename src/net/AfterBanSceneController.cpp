/*
 * Wipes the local preferences when the scene awakes, then writes back the player's id and secret
 * along with an unban flag and the banned id and hash. These keys are the link to a later sign-in,
 * which reads them through the two entries that RegisterSignInHooks sets in SignInNeighbours.
 * Those entries must be set before the sign-in calls them.
 */
#include "net/AfterBanSceneController.h"

#include "core/platform/AppShutdown.h"
#include "net/AuthorizationManager.h"
#include "net/IdentitySwitch.h"
#include "net/SignInNeighbours.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quillory {

namespace {

// Gives nullopt when the key is not found, which lets callers choose a fallback with value_or.
std::optional<std::string> Stored(const char* key) {
    std::string value;
    if (!PrefsStorage::Instance().TryGetString(key, value)) return std::nullopt;
    return value;
}

}  // namespace

bool AfterBanSceneController::ConsumeUnbanFlag() {
    // Writing 0 back makes the request one-shot: after Awake stores 1, the first call returns true
    // and the next false. A missing key reads as 0.
    auto& prefs = PrefsStorage::Instance();
    const int32_t flag = prefs.GetInt32OrDefault(kUnbanKey, 0);
    prefs.SetInt32(kUnbanKey, 0);
    return flag == 1;
}

std::optional<std::string> AfterBanSceneController::BannedId() { return Stored(kBannedIdKey); }
std::optional<std::string> AfterBanSceneController::BannedHash() { return Stored(kBannedHashKey); }

void AfterBanSceneController::RegisterSignInHooks() {
    auto& n = SignInNeighbours::Current();
    n.takeAutoUnban = &ConsumeUnbanFlag;
    n.bannedIdentity = []() -> std::optional<std::pair<std::string, std::string>> {
        // Each falls back to the last sign-in reply's value.
        std::string id = BannedId().value_or(IdentitySwitch::PlayerId().value_or(""));
        std::string hash = BannedHash().value_or(IdentitySwitch::Secret().value_or(""));
        return std::make_pair(std::move(id), std::move(hash));
    };
}

void AfterBanSceneController::Awake() {
    auto& auth = AuthorizationManager::Instance();
    // Both values are copied before the wipe because they are written back after it.
    const std::string playerId = auth.UniqueId();
    const std::string secret = auth.Secret();
    auto& n = SignInNeighbours::Current();
    if (n.reloadProgressSlots) n.reloadProgressSlots();

    auto& prefs = PrefsStorage::Instance();
    prefs.DeleteAll();
    auto& plain = Engine::PlayerPrefs::Current();
    plain.DeleteAll();
    plain.Save();

    // These writes must follow DeleteAll, which would otherwise erase them.
    prefs.SetString(kAccountCreatedKey, playerId);
    auth.SetSecret(secret);
    prefs.SetInt32(kUnbanKey, 1);
    prefs.SetString(kBannedIdKey, IdentitySwitch::PlayerId().value_or(""));
    prefs.SetString(kBannedHashKey, IdentitySwitch::Secret().value_or(""));
}

void AfterBanSceneController::U_CloseApp() { ZAZozidur::AppShutdown::Quit(); }

bool AfterBanSceneController::InvokeClick(std::string_view method) {
    if (method != "U_CloseApp") return false;
    U_CloseApp();
    return true;
}

void AfterBanSceneController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AfterBanSceneController>("AfterBanSceneController");
}

}  // namespace Quillory
