#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "TrainingRoad.h"
#include "match/stats/PlayerStatistics.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTasksManager.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/RealtimeService.h"

using namespace Quillory;

namespace {

constexpr int32_t kCatTrophies = 7003;

// The shipped quests document with every daily task asking for one match ended in the top ten,
// which every finished match of ten players is: the day's draw then holds only tasks the match moves.
Engine::Json EveryMatchCountsQuests() {
    std::ifstream in(std::filesystem::path(QUIL_SOURCE_DIR) / "assets" / "config" / "EmbeddedConfig.Test.json");
    const auto asset = Engine::Json::parse(in, nullptr, false);
    if (!asset.is_object()) return {};
    for (const auto& entry : asset["components"][0]["Configs"]) {
        if (entry.value("_configId", 0) != 15) continue;
        auto doc = Engine::Json::parse(entry["_configJson"].get<std::string>(), nullptr, false);
        if (!doc.is_object()) return {};
        for (auto& task : doc["qd"]["qs"]) task["as"] = Engine::Json{{"t", 5}, {"n", 1}, {"int", 10}};
        return doc;
    }
    return {};
}

// Each task's points, in order.
std::vector<int32_t> PointsOf(const std::vector<GameTask*>& tasks) {
    std::vector<int32_t> points;
    for (const auto* t : tasks) points.push_back(t->Points());
    return points;
}

std::vector<GameTask*> ActiveTasks(GameTasksManager& manager) {
    std::vector<GameTask*> tasks;
    for (const auto& t : manager.DailyTasks()) tasks.push_back(t.get());
    for (const auto& e : manager.StoryTasks()) tasks.push_back(e.Task.get());
    return tasks;
}

}  // namespace

// A player past the tasks' gate taps the lobby's battle button, as `quillory --battle` does, and plays
// the matchmade room on the realtime service to its result: the rewarded match advances the tasks
// it counts for, their commands reach the game server after the result, and the server applies them.
TEST(TaskMatchRoad, ARewardedOnlineMatchAdvancesTheTasksAndTheServerAppliesTheirCommands) {
    Testing::DevServer server({"--game", "--quiet"});
    ASSERT_TRUE(server.Running());
    const auto quests = EveryMatchCountsQuests();
    ASSERT_TRUE(quests.is_object());
    ASSERT_TRUE(server.Command({{"cmd", "config"}, {"name", "QuestsSystem_v_1"}, {"val", quests}, {"push", false}}));
    const auto plugin = std::filesystem::path(QUIL_SOURCE_DIR) / "tools" / "realtime-server" / "match-plugin.js";
    Testing::RealtimeService service({"--plugin", plugin.string()});
    ASSERT_TRUE(service.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    options.realtime = service.Address();
    options.autopilot = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(60)));

    auto* manager = GameTasksManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::Test);
    // To the selected character, as a match's reward: the player's count is the characters' sum.
    auto cat = Player::MyPlayerInfo::SelectedCatItem();
    ASSERT_TRUE(cat);
    auto trophies = ItemParams::Create(kCatTrophies, GameTasksManager::kMinTrophies);
    trophies->SetOwner(cat->Id());
    InventoryManager::Instance().Obtain(trophies, nullptr, ItemObtainSource::None);
    Match::PlayerStatistics::Set(Match::PlayerStatistics::RankedBattles, 3);
    sync.EndChanges();
    ASSERT_TRUE(client.Until([&] { return manager->IsActive() && manager->DailyTasks().size() == 3; },
                             std::chrono::seconds(10)));
    const auto tasks = ActiveTasks(*manager);
    const auto before = PointsOf(tasks);
    for (const auto* t : tasks) ASSERT_FALSE(t->IsCompleted()) << t->ToString();

    // The road's stages as `quillory --battle` runs them, paced at its 60 frames a second: the result
    // screen's reveal and the way back to the lobby count frames.
    TrainingRoad road(TrainingRoad::Kind::Battle);
    auto outcome = TrainingRoad::Outcome::Running;
    ASSERT_TRUE(client.Until([&] {
        std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
        outcome = road.Step(client.world());
        return outcome != TrainingRoad::Outcome::Running;
    }, std::chrono::seconds(400)));
    ASSERT_EQ(outcome, TrainingRoad::Outcome::Finished) << road.Reason();
    std::string result;
    for (const auto& line : road.Lines()) {
        if (line.find(" finished: ") != std::string::npos) result = line;
    }

    // Every daily task counts this match; the story tasks are the lobby's.
    const auto after = PointsOf(tasks);
    std::string listing;
    for (size_t i = 0; i < tasks.size(); ++i) {
        listing += tasks[i]->ToString() + ": " + std::to_string(before[i]) + " -> " + std::to_string(after[i]) + "\n";
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        const int32_t expected = tasks[i]->Type() == GameTaskType::Daily ? 1 : before[i];
        EXPECT_EQ(after[i], expected) << result << "\n" << listing;
    }

    // The match's task changes travel after the result as one command (37) of each task's points and
    // completion; the server applies it to its copy of the slots.
    std::vector<std::string> dailyKeys;
    for (const auto* t : tasks) {
        if (t->Type() == GameTaskType::Daily) dailyKeys.push_back(t->Key());
    }
    ASSERT_TRUE(server.Command({{"cmd", "report"}, {"on", true}}));
    Engine::Json changes;
    ASSERT_TRUE(client.Until([&] {
        if (!server.Command({{"cmd", "progress_log"}, {"player", MyPlayerInfo::PlayerId()}})) return false;
        const auto reports = server.Reports("progress_log");
        if (reports.empty()) return false;
        // A command stands alone or in a snapshot's (63) list "c".
        for (const auto& entry : reports.back()["log"]) {
            if (entry.value("id", 0) == 37) changes = entry["p"];
            const auto& p = entry.contains("p") ? entry["p"] : Engine::Json();
            if (!p.is_object() || !p.contains("c") || !p["c"].is_array()) continue;
            for (const auto& c : p["c"]) {
                if (c.is_object() && c.value("id", 0) == 37) changes = c["p"];
            }
        }
        return changes.is_object();
    }, std::chrono::seconds(30))) << listing;
    for (const auto& key : dailyKeys) {
        ASSERT_TRUE(changes.contains(key)) << key << " in " << changes.dump();
        EXPECT_EQ(changes[key].value("p", -1), 1) << changes.dump();
        EXPECT_EQ(changes[key].value("c", -1), 1) << changes.dump();
    }
    const auto unapplied = server.Reports("progress_unapplied");
    EXPECT_TRUE(unapplied.empty()) << unapplied.front().dump();
}
