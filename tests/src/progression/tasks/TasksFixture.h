/*
 * Starts a signed-in player in a test world and gives tests short access to the sync manager, the
 * two task slots and the commands sent. SetUp must run before the accessors are used, and derived
 * fixtures call it first.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "core/singletons/CoroutineRunner.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/GameTasksProgressSlot.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/SentCommands.h"
#include "support/SignedInProgress.h"
#include "support/TestWorld.h"

// A world with a signed-in player, its inventory, empty progress slots and no match running.
class TasksFixture : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(Testing::SignedInProgress::Start(tw));
        // The hook reads the member on every call, so a test can start or end a match midway just
        // by flipping matchRunning.
        Quillory::ProgressOperations::GetHooks().isMatchRunning = [this] { return matchRunning; };
    }

    Quillory::ProgressSyncManager& M() { return Quillory::ProgressSyncManager::Instance(); }
    // Both slot accessors look the slot up afresh and dereference it unchecked, so it must be
    // registered.
    Quillory::GameTasksProgressSlot& Tasks() {
        return *Quillory::ProgressSlotRegistry::GetAs<Quillory::GameTasksProgressSlot>(Quillory::ProgressSlotId::GameTasksProgress);
    }
    Quillory::GameTasksSystemSlot& System() {
        return *Quillory::ProgressSlotRegistry::GetAs<Quillory::GameTasksSystemSlot>(Quillory::ProgressSlotId::GameTasksSystem);
    }
    std::vector<Engine::Json> Sent() { return Testing::SentCommands::All(); }
    std::vector<int32_t> SentIds() { return Testing::SentCommands::Ids(); }

    // Belongs to the fixture object, which the framework creates anew for each test, so no world
    // is carried over.
    Testing::TestWorld tw;
    bool matchRunning = false;
};
