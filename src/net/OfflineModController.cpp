/*
 * Shows and hides the offline panel and decides whether offline play is offered. Level, offline
 * flag and restart action come through hooks in the world's statics, and an unset hook counts as
 * level 0, not offline or no action.
 */
#include "net/OfflineModController.h"

#include "net/FirstLaunchInfo.h"
#include "net/SocketDataUtils.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory {

OfflineModController::Statics& OfflineModController::Hooks() {
    return Engine::World::Current().Statics<OfflineModController>();
}

OfflineModController* OfflineModController::Instance() { return Hooks().instance.Get(); }

bool OfflineModController::IsOfflineAvailable() {
    const int32_t level = Hooks().playerLevel ? Hooks().playerLevel() : 0;
    // Level 1 is refused and level 2 goes on to the launch check. Testing the level first also
    // keeps a refused call from reading and caching the player id in FirstLaunchInfo.
    if (level < MinItemCount) return false;
    return !FirstLaunchInfo::IsFirstLaunch();
}

void OfflineModController::Awake() { Hooks().instance = this; }

void OfflineModController::OnDestroy() {
    if (Hooks().instance == this) Hooks().instance = nullptr;
}

void OfflineModController::Start() {
    const bool offline = Hooks().isOfflineMode && Hooks().isOfflineMode();
    // The window starts hidden in either mode; only the button follows the offline flag.
    SocketDataUtils::SetActive(offlineWindowHolder.Get(), false);
    SocketDataUtils::SetActive(offlineButtonHolder.Get(), offline);
}

void OfflineModController::U_OpenWindow() { SocketDataUtils::SetActive(offlineWindowHolder.Get(), true); }

void OfflineModController::U_CloseWindow() { SocketDataUtils::SetActive(offlineWindowHolder.Get(), false); }

void OfflineModController::U_GoOnline() {
    if (Hooks().restartSession) Hooks().restartSession(true, true);
}

void OfflineModController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OfflineModController>("OfflineModController")
        .Reference("offlineWindowHolder", &OfflineModController::offlineWindowHolder)
        .Reference("offlineButtonHolder", &OfflineModController::offlineButtonHolder);
}

}  // namespace Quillory
