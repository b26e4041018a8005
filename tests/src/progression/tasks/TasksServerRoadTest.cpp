/*
 * Runs a real client against a local server process and checks that task changes made on the
 * client arrive there and are applied. Each test signs in by loading scenes up to the lobby,
 * changes progress through the game's own managers, then polls the server's reports, since
 * commands travel in batches at a later time. The first covers the commands of a single task, the
 * second a full change of day. Both end by requiring that the server lists no command it failed to
 * apply.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/stats/PlayerStatistics.h"
#include "net/ZenithTime.h"
#include "net/config/ConfigId.h"
#include "net/config/ConfigSystem.h"
#include "platform/http/HttpClient.h"
#include "progress/slots/GameTasksSystemSlot.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksConfig.h"
#include "progression/tasks/GameTasksManager.h"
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
    // The steps below move the task by granting items, which works only for this action type. A
    // changed document therefore stops the test here instead of at a puzzling later check.
    ASSERT_EQ(record.ActionSettings.Type, GameTaskActionType::ObtainItem);
    auto task = GameTaskKeys::MakeTask(record, GameTaskType::BattlePass);
    ASSERT_NE(task, nullptr);
    // Activated before the grant, so that its action is running when the items arrive.
    task->SetActive(true);
    auto& sync = ProgressSyncManager::Instance();
    // The grant is wrapped in one set of changes, and completion is checked only after the set is
    // closed.
    sync.BeginChanges(ProgressOperation::Test);
    InventoryManager::Instance().Obtain(ItemParams::Create(2001, 5), nullptr, ItemObtainSource::None);
    sync.EndChanges();
    ASSERT_TRUE(task->IsCompleted());
    ASSERT_TRUE(task->TakeReward());
    ProgressOperations::GameTaskAddValueStorage(task->Key(), std::string("attacker-1"));
    // Comes after completion and reward, because it wipes the progress that both of them rest on.
    task->ResetProgress();
    task->SetActive(false);

    ASSERT_TRUE(server.Command({{"cmd", "report"}, {"on", true}}));
    const std::vector<int32_t> wanted{34, 35, 36, 38, 42, 44};
    std::vector<int32_t> seen;
    // The commands arrive some time after the calls above, so the log is asked for again until
    // each wanted id has been seen or 20 seconds pass. A failed request only means another try.
    ASSERT_TRUE(client.Until([&] {
        if (!server.Command({{"cmd", "progress_log"}, {"player", MyPlayerInfo::PlayerId()}})) return false;
        // Every poll reads the log from its beginning, so finds from the previous round are
        // dropped.
        seen.clear();
        for (const auto& r : server.Reports("progress_log")) {
            const std::string text = r.dump();
            for (int32_t id : wanted) {
                // The closing comma ends the number: searching for 34 finds "id":34, but not
                // "id":340,.
                if (text.find("\"id\":" + std::to_string(id) + ",") != std::string::npos) seen.push_back(id);
            }
        }
        // Order and repeats in the log do not matter; each wanted id has to occur at least once.
        return std::all_of(wanted.begin(), wanted.end(),
                           [&](int32_t id) { return std::find(seen.begin(), seen.end(), id) != seen.end(); });
    }, std::chrono::seconds(20)));
    const auto unapplied = server.Reports("progress_unapplied");
    // The streamed message is evaluated only if the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(unapplied.empty()) << unapplied.front().dump();
}

// A player the walk's grant takes past the gate gets the day's three tasks from the shipped
// document; a completion's analytics event reaches the server; when the server's clock says the
// next day, the day watch draws a new set.
TEST(TasksServerRoad, TheNextServerDayBringsANewSetOfDailyTasks) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby"));
    auto* manager = GameTasksManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->IsActive()) << "a new player is below the gate";
    EXPECT_TRUE(manager->DailyTasks().empty());

    auto& sync = ProgressSyncManager::Instance();
    // Trophies and battles change as one set, so the player passes both limits together.
    sync.BeginChanges(ProgressOperation::Test);
    InventoryManager::Instance().Obtain(ItemParams::Create(3003, 80), nullptr, ItemObtainSource::None);
    Match::PlayerStatistics::Set(Match::PlayerStatistics::RankedBattles, 3);
    sync.EndChanges();
    // Both conditions are needed: the gate can open a frame or more before the tasks are drawn,
    // and the list is still empty in between.
    ASSERT_TRUE(client.Until([&] { return manager->IsActive() && manager->DailyTasks().size() == 3; },
                             std::chrono::seconds(10)));
    // Kept for the whole test; its record is read again later to notice the change of day.
    auto* slot = ProgressSlotRegistry::GetAs<GameTasksSystemSlot>(ProgressSlotId::GameTasksSystem);
    ASSERT_NE(slot, nullptr);
    const int64_t now = ZenithTime::ServerNowSeconds();
    EXPECT_EQ(slot->Record()._lastDayGenerateDailyTasks, DailyTasksController::DayOfYear(now));
    // A copy, so these tasks stay reachable for comparison after the manager has replaced its own
    // list.
    const auto yesterday = manager->DailyTasks();

    // A completion's analytics event 27 reaches the server's record of the player.
    yesterday.front()->Complete();
    ASSERT_TRUE(yesterday.front()->IsCompleted());
    // The analytics record travels in the next batch the client sends: ask until it is there.
    int32_t completedEvents = 0;
    // Up to 20 tries with half a second between them. The loop ends early once the count is above
    // zero.
    for (int attempt = 0; attempt < 20 && completedEvents == 0; ++attempt) {
        std::optional<Engine::HttpResponse> answer;
        // The answer arrives through the callback while the client is being run by the wait below,
        // so it starts out empty for each attempt.
        Engine::HttpClient::Current().Send(
            Engine::HttpRequest::Get("http://127.0.0.1:" + std::to_string(server.Port()) +
                                     "/dev/analytics?player=" + Engine::HttpRequest::FormEncode(MyPlayerInfo::PlayerId())),
            [&answer](const Engine::HttpResponse& r) { answer = r; });
        ASSERT_TRUE(client.Until([&] { return answer.has_value(); }, std::chrono::seconds(5)));
        // Parsing without exceptions turns malformed text into a value that is not an object,
        // which simply leads to another attempt.
        const Json report = Json::parse(answer->Text(), nullptr, false);
        if (report.is_object() && report.contains("counts") && report["counts"].contains("27")) {
            completedEvents = report["counts"]["27"].get<int32_t>();
        } else {
            // A condition that is never true makes this a pause during which the client keeps
            // running. It has to, because the awaited event leaves with one of its batches.
            client.Until([] { return false; }, std::chrono::milliseconds(500));
        }
    }
    // Exactly one: a completion reported twice would fail here.
    EXPECT_EQ(completedEvents, 1);

    // Moves the server ahead by 86400 seconds, one full day from the time read earlier.
    ASSERT_TRUE(server.Command({{"cmd", "time"}, {"value", now + 86400}}));
    // The client runs on its own copy of the server's time and must fetch it again to notice the
    // jump.
    ZenithTime::Instance()->Resync();
    const int32_t tomorrow = DailyTasksController::DayOfYear(now + 86400);
    // Waits for the stored day rather than for the number of tasks, which is 3 both before and
    // after the change.
    ASSERT_TRUE(client.Until([&] { return slot->Record()._lastDayGenerateDailyTasks == tomorrow; },
                             std::chrono::seconds(15)));
    const auto today = manager->DailyTasks();
    ASSERT_EQ(today.size(), 3u);
    // Three untouched id groups are left, so none of yesterday's tasks is offered again.
    for (const auto& t : today) {
        for (const auto& y : yesterday) EXPECT_NE(t->Key(), y->Key());
        EXPECT_TRUE(t->IsActive());
        EXPECT_EQ(t->Points(), 0);
    }
    // The replaced tasks must also be switched off, or they could go on collecting progress beside
    // the new set.
    EXPECT_FALSE(yesterday.front()->IsActive());

    ASSERT_TRUE(server.Command({{"cmd", "report"}, {"on", true}}));
    // The day's keys (30) and the day they were drawn (31), applied by the server.
    ASSERT_TRUE(client.Until([&] {
        if (!server.Command({{"cmd", "progress_log"}, {"player", MyPlayerInfo::PlayerId()}})) return false;
        // Local to one poll, so both commands must be found in the same reading of the log.
        bool keys = false, day = false;
        for (const auto& r : server.Reports("progress_log")) {
            const std::string text = r.dump();
            keys = keys || text.find("\"id\":30,") != std::string::npos;
            day = day || text.find("\"id\":31,") != std::string::npos;
        }
        return keys && day;
    }, std::chrono::seconds(20)));
    const auto unapplied = server.Reports("progress_unapplied");
    EXPECT_TRUE(unapplied.empty()) << unapplied.front().dump();
}
