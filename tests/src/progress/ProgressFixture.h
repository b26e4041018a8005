#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "core/singletons/CoroutineRunner.h"
#include "net/storage/PrefsStorage.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/Slot.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/TestWorld.h"

// A world with an initialised store, the shared routine runner, a signed-in player "p1", device
// "device-abc" and the manager's hooks recorded.
class ProgressFixture : public ::testing::Test {
protected:
    struct Restart {
        bool resetAuthorization;
        bool autoSignIn;
    };

    void SetUp() override {
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::MyPlayerInfo::SetPlayerId("p1");
        auto& hooks = Quillory::ProgressSyncManager::GetHooks();
        hooks.isFullySynchronized = [this] { return synchronized; };
        hooks.deviceUniqueId = [] { return std::string("device-abc"); };
        hooks.restartSession = [this](bool reset, bool autoSignIn) { restarts.push_back({reset, autoSignIn}); };
        hooks.fullSlotConfigText = [this] { return fullSlotConfig; };
        Quillory::ProgressSyncManager::ServeSlotCommands();
    }

    Quillory::PrefsStorage& prefs() { return Quillory::PrefsStorage::Instance(); }

    Testing::TestWorld tw;
    bool synchronized = true;
    std::string fullSlotConfig;
    std::vector<Restart> restarts;
};

// A slot of type T made fresh and given the tree, as the registry does on a server delivery.
template <class T>
std::unique_ptr<T> Fresh(const Engine::Json& tree) {
    auto slot = Quillory::Slot::Create<T>();
    slot->Apply(tree);
    return slot;
}
