/*
 * Plays one chest opening end to end. A local server is given its answer first, then a client
 * boots to the lobby, earns a chest and asks for it to be opened. The test then compares the
 * inventory and the request the server recorded.
 */
#include <gtest/gtest.h>

#include "economy/TokensManager.h"
#include "economy/chests/ChestReward.h"
#include "economy/chests/ChestsManager.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

using Engine::Json;

namespace {
int32_t Owned(int32_t id) { return Quillory::InventoryManager::Instance().GetCount(*Quillory::ItemParams::Create(id, 1)); }
}  // namespace

// The chest request path, switched on in a client started as the executable starts one, against
// the local game server scripted to answer "generate_chest".
TEST(ChestsServerPath, TheScriptedReplyOpensTheAskedChest) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Quillory::ChestReward reward;
    reward.AddToReward(0, 1, 1001, 12);
    reward.issueHistory.totalChestsOpened = 3;
    // The reward list is a JSON array dumped to a string inside the JSON reply, while "c" stays a
    // plain array of ids.
    ASSERT_TRUE(server.Command({{"cmd", "reply"},
                                {"event", "generate_chest"},
                                {"data", {{"info", Json::array({reward.ToJson()}).dump()}, {"c", Json::array({3006})}}}}));
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    ASSERT_TRUE(client.Until([] { return Quillory::ChestsManager::Instance() != nullptr; }));
    auto& sync = Quillory::ProgressSyncManager::Instance();
    sync.BeginChanges(Quillory::ProgressOperation::Test);
    {
        // NotCounted lives only for the inner braces, so it covers the grant of 100 and is gone
        // before EndChanges runs.
        Quillory::TokensManager::NotCounted off;
        Quillory::InventoryManager::Instance().Obtain(Quillory::ItemParams::Create(3001, 100), nullptr,
                                                      Quillory::ItemObtainSource::None);
    }
    sync.EndChanges();
    ASSERT_TRUE(client.Until([] { return Owned(3006) == 1; }));
    // Read after the chest arrives and before it is opened, so the check for 12 more coins does
    // not depend on the starting balance.
    const int32_t coins = Owned(1001);

    auto* manager = Quillory::ChestsManager::Instance();
    manager->useLocalCalculation = false;
    manager->ShowChestReward(3006);
    EXPECT_TRUE(Quillory::ChestsManager::HasChestsToShow());
    // The chest leaving the inventory is the sign that the reply was applied; coins and requests
    // are compared only after this wait.
    ASSERT_TRUE(client.Until([] { return Owned(3006) == 0; }));
    EXPECT_EQ(Owned(1001), coins + 12);
    EXPECT_FALSE(manager->WaitingForServer());
    const auto requests = server.Events("generate_chest");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["data"]["c"], 3006) << requests[0].dump();
    EXPECT_TRUE(requests[0]["data"].contains("l"));
}
