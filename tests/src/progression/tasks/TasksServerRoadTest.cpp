#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "net/config/ConfigId.h"
#include "net/config/ConfigSystem.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksConfig.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

using Engine::Json;
using namespace Quillory;

// The task commands a signed-in player sends (points, completion, reward, a text value, a reset)
// are each applied by the local server to its copy of the slots.
TEST(TasksServerRoad, TheServerAppliesEveryTaskCommand) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    const auto config = GameTasksConfig::Parse(ConfigSystem::GetConfigJson(ConfigId::QuestsSystem));
    ASSERT_TRUE(config && config->BattlePassQuestsConfig);
    const auto& record = config->BattlePassQuestsConfig->TaskSettings.at(0).at(0);
    ASSERT_EQ(record.ActionSettings.Type, GameTaskActionType::ObtainItem);
    auto task = GameTaskKeys::MakeTask(record, GameTaskType::BattlePass);
    ASSERT_NE(task, nullptr);
    task->SetActive(true);
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Test);
    InventoryManager::Instance().Obtain(ItemParams::Create(2001, 5), nullptr, ItemObtainSource::None);
    sync.EndChanges();
    ASSERT_TRUE(task->IsCompleted());
    ASSERT_TRUE(task->TakeReward());
    ProgressOperations::GameTaskAddValueStorage(task->Key(), std::string("attacker-1"));
    task->ResetProgress();
    task->SetActive(false);

    ASSERT_TRUE(server.Command({{"cmd", "report"}, {"on", true}}));
    const std::vector<int32_t> wanted{34, 35, 36, 38, 42, 44};
    std::vector<int32_t> seen;
    ASSERT_TRUE(client.Until([&] {
        if (!server.Command({{"cmd", "progress_log"}, {"player", MyPlayerInfo::PlayerId()}})) return false;
        seen.clear();
        for (const auto& r : server.Reports("progress_log")) {
            const std::string text = r.dump();
            for (int32_t id : wanted) {
                if (text.find("\"id\":" + std::to_string(id) + ",") != std::string::npos) seen.push_back(id);
            }
        }
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](int32_t id) { return std::find(seen.begin(), seen.end(), id) != seen.end(); });
    }, std::chrono::seconds(20)));
    const auto unapplied = server.Reports("progress_unapplied");
    EXPECT_TRUE(unapplied.empty()) << unapplied.front().dump();
}
