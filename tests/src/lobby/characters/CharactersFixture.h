/*
 * Gives tests a running game world built from the shipped assets, with storage, a coroutine
 * runner, a player id and empty progress slots. SetUp builds the world first, since the runner is
 * created inside it. Tests then change progress through Give, which obtains items inside one
 * ProgressSyncManager batch, and read it back through Count and Cat. NewAnalyticsEvents reads the
 * queued commands and keeps its place in the shared cursor seen.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bootstrap/Bootstrap.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/singletons/Singleton.h"
#include "net/config/RemoteConfigs.h"
#include "net/storage/StorageKeyDerivation.h"
#include "net/storage/Storager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/TestWorld.h"

// The shipped world (templates, configuration documents, catalogue) with empty progress slots.
class CharactersFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Bootstrap::SetUpWorld(tw.world(), std::filesystem::path(QUIL_SOURCE_DIR) / "assets");
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs without storage.
        ASSERT_TRUE(Quillory::Storager::TryInitialize(Quillory::Storing::StorageKeyDerivation::FromInstallTime(7)));
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        Quillory::MyPlayerInfo::SetPlayerId("p1");
        Quillory::ProgressSyncManager::GetHooks().isFullySynchronized = [] { return true; };
        Quillory::ProgressSyncManager::ServeSlotCommands();
        Quillory::ProgressSlotRegistry::ClearAllSlots();
        Core::Singleton<Quillory::RemoteConfigs>::Init();
    }

    static int32_t Id(Quillory::ItemType type, const std::string& name) {
        return Quillory::ItemCatalog::Instance().GetId(type, name);
    }
    // Owner 0 is the default. Counters that belong to one character, such as its level, take that
    // character's id as owner, and Count looks up the same pair of id and owner.
    static Quillory::ItemParamsPtr Ref(int32_t id, int32_t count = 1, int32_t owner = 0) {
        auto p = Quillory::ItemParams::Create(id, count);
        p->SetOwner(owner);
        return p;
    }
    Quillory::InventoryManager& Inv() { return Quillory::InventoryManager::Instance(); }
    int32_t Count(int32_t id, int32_t owner = 0) { return Inv().GetCount(*Ref(id, 1, owner)); }
    // Items given in one test batch.
    void Give(const std::vector<Quillory::ItemParamsPtr>& items) {
        auto& sync = Quillory::ProgressSyncManager::Instance();
        sync.BeginChanges(Quillory::ProgressOperation::Test);
        for (const auto& i : items) Inv().Obtain(i, nullptr, Quillory::ItemObtainSource::None);
        sync.EndChanges();
    }
    std::shared_ptr<Quillory::CatItem> Cat(const std::string& name) {
        return Inv().FindOrGetByName<Quillory::CatItem>(Quillory::ItemType::Cat, name, 0);
    }
    // The ids of the batches queued since the last call, and the analytics event ids in them.
    std::vector<int32_t> NewAnalyticsEvents() {
        std::vector<int32_t> ids;
        const auto& pending = Quillory::ProgressSyncManager::Instance().PendingCommands();
        for (size_t i = seen; i < pending.size(); ++i) {
            const auto& m = *pending[i].message;
            const Engine::Json single = Engine::Json::array({m});
            // A message with id 63 holds its commands in a list under p.c. Another message is
            // itself the one command, wrapped in an array so that the inner loop treats both
            // alike.
            for (const auto& c : m["id"] == 63 ? m["p"]["c"] : single)
                if (c["id"] == 777) ids.push_back(c["p"]["eid"].get<int32_t>());
        }
        // With the cursor at the end, a call whose result is dropped discards what was queued so
        // far; tests do this before the step they check.
        seen = pending.size();
        return ids;
    }
    Engine::GameObject* Instantiate(const std::string& path) {
        auto& res = tw.world().resources();
        auto t = res.LoadTemplate(path);
        return t ? res.Instantiate(*t) : nullptr;
    }

    Testing::TestWorld tw;
    size_t seen = 0;
};
