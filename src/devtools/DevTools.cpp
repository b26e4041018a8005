/*
 * Wipes a player's progress on the server first and on the device second. `ClearProgress` starts a
 * routine that waits for sign-in and for the account binding, then `ClearNow` sends the request.
 * The local wipe, the flags and the quit all run in the success callback. The flags outlast the
 * quit in the preferences, where `IsTutorialResetToPlaytest` and `IsDevOpenMeta` read them.
 */
#include "devtools/DevTools.h"

#include "core/singletons/CoroutineRunner.h"
#include "core/time/WaitForRealSeconds.h"
#include "net/AuthorizationManager.h"
#include "net/ServerEvents.h"
#include "net/WebSocketManager.h"
#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "tutorial/TutorialSystem.h"

namespace Quillory {

DevTools::Statics& DevTools::S() { return Engine::World::Current().Statics<DevTools>(); }

void DevTools::ClearProgress(bool skipTutorials, bool playtest) {
    auto& s = S();
    // Stops a clear that is still waiting, so its request is not sent; a request already sent is
    // not recalled.
    if (s.routine) Core::CoroutineRunner::StopAndClear(s.routine);
    s.routine = Core::CoroutineRunner::Start(ClearRoutine(skipTutorials, playtest));
}

bool DevTools::IsClearing() {
    // True while the routine waits; it ends once `ClearNow` returns, and the server's reply comes
    // through the callbacks.
    return S().routine.IsRunning();
}

Engine::Routine DevTools::ClearRoutine(bool skipTutorials, bool playtest) {
    float allowance = kAllowanceSeconds;
    // Each pass checks sign-in again and reads the binding anew, so a sign-out during a wait holds
    // the clear back.
    for (;;) {
        while (!AuthorizationManager::Instance().IsAuthorized()) co_await Core::WaitForRealSeconds(0.2f);
        if (SocialAuthenticator::PlayerSocialId().empty()) break;
        const auto& bound = SocialAccountBinding::Instance().BindedId();
        if (!bound) {
            co_await Core::WaitForRealSeconds(1.0f);
            continue;
        }
        // An empty binding or one to this player is settled; one to another player is waited on
        // until the allowance falls below zero, and the clear then goes ahead.
        if (bound->empty() || *bound == MyPlayerInfo::PlayerId()) break;
        co_await Core::WaitForRealSeconds(0.2f);
        allowance -= Engine::Time::unscaledDeltaTime();
        if (allowance < 0) break;
    }
    ClearNow(skipTutorials, playtest);
}

void DevTools::ClearNow(bool skipTutorials, bool playtest) {
    // Read before anything is deleted.
    const std::string nameToKeep = Player::MyPlayerInfo::HasNickname()
                                       ? Player::MyPlayerInfo::Nickname()
                                       : Engine::PlayerPrefs::Current().GetString(kNameToRestoreKey, "");
    const bool sent = ClearServerProgress(
        [skipTutorials, playtest, nameToKeep] {
            // The wipe comes first because it would also delete the flags written below; saving
            // them before the quit lets the next start read them.
            ClearPlayerPrefsCore();
            TutorialSystem::SetSkipAllOnInit(skipTutorials);
            auto& prefs = Engine::PlayerPrefs::Current();
            prefs.SetInt(kResetToPlaytestKey, playtest ? 1 : 0);
            if (playtest) {
                prefs.SetString(kNameToRestoreKey, nameToKeep);
                prefs.SetInt(kDevOpenMetaKey, 1);
            }
            prefs.Save();
            ReopenApplication();
        },
        [](int code) {
            Engine::Debug::LogError("[DevTools] the server refused to clear the progress (err_code " +
                                    std::to_string(code) + "); local data kept");
        });
    if (!sent) Engine::Debug::LogError("[DevTools] \"_clear_progress\" not sent; local data kept");
}

void DevTools::ClearPlayerPrefsCore() {
    PrefsStorage::Instance().DeleteAll();
    auto& prefs = Engine::PlayerPrefs::Current();
    prefs.DeleteAll();
    prefs.Save();
}

bool DevTools::ClearServerProgress(std::function<void()> onCleared, std::function<void(int)> onRefused) {
    auto* socket = WebSocketManager::Instance();
    if (!socket) return false;
    const int32_t id = socket->SendEmptyWithCallback(
        std::string(ServerEvents::ClearProgress),
        WebSocketCallback([onCleared, onRefused](const Engine::Json* data, const SocketPayload&, const SocketAttachments&) {
            // A missing reply, or one that is not an object, also counts as a refusal, so an
            // unclear answer keeps the local data.
            const bool refused = !data || !data->is_object() || data->contains("err_code");
            if (!refused) {
                if (onCleared) onCleared();
                return;
            }
            // Stands when the reply carries no integer code: {"err_code": "busy"} reports 1,
            // {"err_code": 7} reports 7.
            int code = 1;
            if (data && data->is_object() && data->contains("err_code") && (*data)["err_code"].is_number_integer())
                code = (*data)["err_code"].get<int>();
            if (onRefused) onRefused(code);
        }));
    // A negative id counts as not sent; `ClearNow` then logs it and leaves local data alone.
    return id >= 0;
}

void DevTools::ReopenApplication() { Engine::World::Current().Quit(); }

bool DevTools::IsTutorialResetToPlaytest() { return Engine::PlayerPrefs::Current().GetInt(kResetToPlaytestKey, 0) == 1; }
bool DevTools::IsDevOpenMeta() { return Engine::PlayerPrefs::Current().GetInt(kDevOpenMetaKey, 0) == 1; }

}  // namespace Quillory
