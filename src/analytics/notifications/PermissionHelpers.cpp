/*
 * Keeps one flag, whether notification permission was asked for, in PlayerPrefs with a cached copy
 * in the world's statics.
 */
#include "analytics/notifications/PermissionHelpers.h"

#include "core/settings/Defs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Infrastructure {

bool PermissionHelpers::IsNotificationPermissionRequested() {
    auto& s = Engine::World::Current().Statics<PermissionHelpers>();
    // An empty optional means not read yet; the store is then read once, and a missing key counts
    // as 0, not asked.
    if (!s.requested) s.requested = Engine::PlayerPrefs::Current().GetInt(RequestedKey, 0) != 0;
    return *s.requested;
}

void PermissionHelpers::MarkNotificationPermissionRequested() {
    auto& prefs = Engine::PlayerPrefs::Current();
    prefs.SetInt(RequestedKey, 1);
    prefs.Save();
    // The cache must follow the store, or an earlier cached false would keep being returned.
    Engine::World::Current().Statics<PermissionHelpers>().requested = true;
}

Engine::Routine PermissionHelpers::EnsureNotificationPermissionRequested() {
    const bool requested = IsNotificationPermissionRequested();
    if constexpr (Core::Defs::IsVerboseLogging) {
        Engine::Debug::Log(std::string("[PermissionHelpers.EnsureNotificationPermissionRequestedIosCoroutine] isNotificationPermissionRequested: ") +
                           (requested ? "True" : "False"));
    }
    if (!requested) MarkNotificationPermissionRequested();
    co_return;
}

}  // namespace Infrastructure
