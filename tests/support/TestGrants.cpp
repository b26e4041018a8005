/*
 * Grants items through the inventory inside a progress batch, and builds the clan unlock on top of
 * that.
 */
#include "support/TestGrants.h"

#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/clans/ClansController.h"

namespace Testing {

void GrantInTestBatch(int32_t itemId, int32_t count) {
    auto& sync = Quillory::ProgressSyncManager::Instance();
    // Obtain has to run between BeginChanges and EndChanges for the grant to belong to the Test
    // operation.
    sync.BeginChanges(Quillory::ProgressOperation::Test);
    Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(itemId, count), nullptr,
                                                  Quillory::ItemObtainSource::None);
    sync.EndChanges();
}

void GrantClansLevel() {
    // With an unlock level of 5 and a player at 2, three of item 1003 are granted; at 5 or above
    // no batch is opened.
    const int32_t missing = Quillory::Clans::ClansController::UnlockLevel() - Quillory::Player::MyPlayerInfo::Level();
    if (missing > 0) GrantInTestBatch(1003, missing);
}

}  // namespace Testing
