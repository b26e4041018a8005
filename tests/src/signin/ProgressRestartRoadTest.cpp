#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WalkFixture.h"
#include "economy/chests/ChestRewardUI.h"
#include "economy/chests/ChestsManager.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/slots/base/SlotHasher.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"

namespace {

using Quillory::ProgressSlotId;
using Quillory::ProgressSlotRegistry;

constexpr int32_t kBigChest = 4006;  // a new player's starting chest
constexpr int32_t kCoins = 1001;

// Every slot's hash and data as the client holds them, by slot id text.
struct Slots {
    std::map<std::string, std::string> hashes;
    std::map<std::string, Engine::Json> data;
};
Slots ClientSlots() {
    Slots slots;
    for (const auto& slot : ProgressSlotRegistry::Slots()) {
        const std::string id = Quillory::SlotIdText(slot->SlotId());
        slots.hashes[id] = slot->Hash();
        slots.data[id] = slot->Data();
    }
    return slots;
}

// Key order aside (the server keeps its trees as JavaScript objects), the same data gives the same text.
std::string Canonical(const Engine::Json& data) { return Quillory::SlotHasher::CanonicalText(data); }

int32_t Owned(int32_t id) { return Quillory::InventoryManager::Instance().GetCount(*Quillory::ItemParams::Create(id, 1)); }

}  // namespace

// Two runs of the client on one data folder against one local server: the second sign-in takes the
// progress from the server, which holds what the first run's commands made of its slots.
class ProgressRestartRoadTest : public WalkFixture {
protected:
    bool Synchronised() {
        return Until([] { return Quillory::ProgressSyncManager::Instance().PendingCommands().empty(); });
    }
    // The server's slots of the player and their hashes, as "slots_get" reports them.
    Engine::Json ServerSlots(const std::string& player) {
        const size_t before = server.Reports("slots").size();
        if (!server.Command({{"cmd", "slots_get"}, {"player", player}})) return {};
        const auto reports = server.Reports("slots");
        return reports.size() > before ? reports.back() : Engine::Json();
    }
};

TEST_F(ProgressRestartRoadTest, ASecondRunShowsTheChestsHistoryAndCurrenciesOfTheFirst) {
    std::string player;
    Slots first;
    int32_t coins = 0;
    {
        StartRun();
        Engine::World::Scope scope(tw->world());
        ASSERT_TRUE(LoadFirstScene());
        ASSERT_TRUE(UntilLobby());
        ASSERT_TRUE(Synchronised());
        player = Quillory::MyPlayerInfo::PlayerId();

        // Coins earned in a batch of their own, then the starting chest opened and its screen closed.
        auto& sync = Quillory::ProgressSyncManager::Instance();
        sync.BeginChanges(Quillory::ProgressOperation::Test);
        Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(kCoins, 25), nullptr,
                                                      Quillory::ItemObtainSource::None);
        sync.EndChanges();
        ASSERT_EQ(Owned(kBigChest), 1);
        auto* chests = Quillory::ChestsManager::Instance();
        ASSERT_NE(chests, nullptr);
        chests->ShowChestReward(kBigChest);
        ASSERT_TRUE(Until([] { return Quillory::ChestsManager::IsChestScreenShown(); }));
        Quillory::ChestsManager::Instance()->chestRewardUI->CloseRewardUI();
        ASSERT_TRUE(Synchronised());
        EXPECT_EQ(Owned(kBigChest), 0);
        first = ClientSlots();
        coins = Owned(kCoins);
        ASSERT_GT(coins, 25);
        ASSERT_FALSE(first.data["6"].empty()) << "the chest left a history";

        // The server's slots hash as the client's: what the next sign-in hands back is what the client had.
        const Engine::Json held = ServerSlots(player);
        ASSERT_TRUE(held.is_object());
        for (const auto& [id, hash] : first.hashes) {
            if (held["hashes"].contains(id)) {
                EXPECT_EQ(held["hashes"][id], hash) << "slot " << id << ": server " << held["slots"][id].dump()
                                                    << ", client " << first.data[id].dump();
            }
        }
        for (const char* id : {"1", "2", "3", "6"}) EXPECT_TRUE(held["slots"].contains(id)) << "slot " << id;
        EXPECT_EQ(Canonical(held["slots"]["6"]), Canonical(first.data["6"]));
        EXPECT_EQ(Canonical(held["slots"]["2"]), Canonical(first.data["2"]));
        EXPECT_TRUE(server.Reports("progress_mismatch").empty()) << server.Reports("progress_mismatch").front().dump();
        EXPECT_TRUE(server.Reports("progress_unapplied").empty()) << server.Reports("progress_unapplied").front().dump();
    }

    StartRun();
    Engine::World::Scope scope(tw->world());
    ASSERT_TRUE(LoadFirstScene());
    ASSERT_TRUE(UntilLobby());
    ASSERT_TRUE(Synchronised());
    EXPECT_EQ(Quillory::MyPlayerInfo::PlayerId(), player);
    auto second = ClientSlots();
    EXPECT_EQ(Canonical(second.data["6"]), Canonical(first.data["6"])) << "the chest history";
    EXPECT_EQ(Canonical(second.data["2"]), Canonical(first.data["2"])) << "the items and chests";
    EXPECT_EQ(second.hashes["3"], first.hashes["3"]) << "the currencies";
    EXPECT_EQ(second.hashes["1"], first.hashes["1"]) << "the name";
    EXPECT_EQ(Owned(kCoins), coins);
    EXPECT_EQ(Owned(kBigChest), 0);
    EXPECT_TRUE(server.Reports("progress_mismatch").empty()) << server.Reports("progress_mismatch").front().dump();
    EXPECT_TRUE(server.Reports("progress_unapplied").empty()) << server.Reports("progress_unapplied").front().dump();
}
