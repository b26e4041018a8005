/*
 * Stores the running version as blocked when UpdatesChecker reports it as not current, and
 * IsBlocked reads that text back. The stored version ties the block to one release: at awake, a
 * block left by an older one is cleared.
 */
#include "net/versions/VersionBlocker.h"

#include "core/platform/VersionController.h"
#include "net/storage/PrefsStorage.h"
#include "net/versions/UpdatesChecker.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

bool VersionBlocker::IsBlocked() { return !PrefsStorage::Instance().GetStringOrEmpty(kBlockedKey).empty(); }

bool VersionBlocker::IsStale(const std::string& version) {
    if (version.empty()) return false;
    auto parsed = Core::AppVersionNumber::Parse(version);
    // With 1.3 running, a stored 1.2 is stale, while 1.3 or 1.4 is not, so restarting the same
    // version keeps its block.
    return !parsed || Core::VersionController::CurrentVersion() > *parsed;
}

void VersionBlocker::SingletonAwake() {
    awoken_ = true;
    auto& prefs = PrefsStorage::Instance();
    if (IsStale(prefs.GetStringOrEmpty(kBlockedKey))) prefs.SetString(kBlockedKey, "");
    // The handler captures `this`, so OnDestroy has to remove it by this token.
    infoToken_ = UpdatesChecker::VersionInfoReceived().Add([this] { OnVersionInfo(); }).Detach();
}

void VersionBlocker::OnDestroy() {
    if (awoken_ && infoToken_) UpdatesChecker::VersionInfoReceived().Remove(infoToken_);
    infoToken_ = 0;
}

void VersionBlocker::OnVersionInfo() {
    auto& prefs = PrefsStorage::Instance();
    if (UpdatesChecker::IsActualVersion() && IsBlocked()) prefs.SetString(kBlockedKey, "");
    if (!UpdatesChecker::IsActualVersion()) prefs.SetString(kBlockedKey, Core::VersionController::AppVersion);
}

void VersionBlocker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<VersionBlocker>("VersionBlocker");
}

}  // namespace Quillory
