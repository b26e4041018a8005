/*
 * Prepares the global progress services and the given world for a test that starts with a
 * signed-in player.
 */
#include "support/SignedInProgress.h"

#include <string>

#include "core/singletons/CoroutineRunner.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Testing {

bool SignedInProgress::Start(TestWorld& tw, int64_t installTime) {
    // Tried first, so a false return leaves the world without a runner and the player id and hooks
    // untouched.
    if (!Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(installTime))) return false;
    tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
    Quillory::MyPlayerInfo::SetPlayerId("p1");
    // Taken by reference: the lambdas below replace the manager's own hooks, not those of a copy.
    auto& hooks = Quillory::ProgressSyncManager::GetHooks();
    hooks.isFullySynchronized = [] { return true; };
    hooks.deviceUniqueId = [] { return std::string("device-abc"); };
    Quillory::ProgressSyncManager::ServeSlotCommands();
    Quillory::InventoryManager::Register();
    Quillory::ProgressSlotRegistry::ClearAllSlots();
    return true;
}

}  // namespace Testing
