/*
 * Plays one whole training match on autopilot and checks how its events travel from the match,
 * through the events relay, into the task actions. The tasks are built from the shipped quests
 * config before the match is entered, so they are listening when play begins. Two sets of counters
 * run side by side: one fed by the relay's events, one by the raw damage and pickup events
 * filtered here for the local player. After the result screen shows, the two sets must agree, and
 * the tasks must hold no points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/scene/SceneLoader.h"
#include "economy/rewards/BattleRewardUI.h"
#include "lobby/LobbyController.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "net/config/ConfigId.h"
#include "net/config/ConfigSystem.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/pickables/PickableManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskEventsRelay.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksConfig.h"
#include "support/ClientWorld.h"
#include "support/Finger.h"

using namespace Quillory;

namespace {

// Tasks of the shipped quests document, built and active as the task manager will hold them.
std::vector<std::unique_ptr<GameTask>> ShippedTasks() {
    // A config that can't be parsed gives an empty list rather than an error; the test asserts
    // that the list isn't empty before relying on it.
    std::vector<std::unique_ptr<GameTask>> tasks;
    const auto config = GameTasksConfig::Parse(ConfigSystem::GetConfigJson(ConfigId::QuestsSystem));
    if (!config) return tasks;
    auto add = [&](const std::vector<GameTaskSetting>& list, GameTaskType type) {
        for (const auto& r : list) {
            // A setting for which MakeTask returns null is left out, so the list can be shorter
            // than the config.
            if (auto t = GameTaskKeys::MakeTask(r, type)) tasks.push_back(std::move(t));
        }
    };
    if (config->DailyQuestsConfig) add(config->DailyQuestsConfig->TaskSettings, GameTaskType::Daily);
    if (config->StoryQuestsConfig) add(config->StoryQuestsConfig->TaskSettings, GameTaskType::Story);
    // Battle pass settings come as a list of lists, one more level than the daily and story ones,
    // so each inner list is added in turn.
    if (config->BattlePassQuestsConfig) {
        for (const auto& p : config->BattlePassQuestsConfig->TaskSettings) add(p, GameTaskType::BattlePass);
    }
    // Tasks are switched on only after the whole list is built.
    for (auto& t : tasks) t->SetActive(true);
    return tasks;
}

// Returns the first task with this action type in build order: daily, then story, then battle
// pass. The pointer is borrowed from the list and dies with it; null means no task has the type.
GameTask* ByType(const std::vector<std::unique_ptr<GameTask>>& tasks, GameTaskActionType type) {
    for (const auto& t : tasks) {
        if (t->ActionSettings().Type == type) return t.get();
    }
    return nullptr;
}

}  // namespace

// The training match played offline from the lobby's entry: the relay, wired at start-up, hears
// the match's own events, the match actions count what the local player did and the match's end,
// and the tasks keep no points, since a training match counts for none.
TEST(TasksTrainingRoad, TheTrainingMatchReachesTheActionsButCountsForNoTask) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    options.autopilot = true;
    Testing::ClientWorld client(options);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    Engine::GameObject* entry = nullptr;
    // The predicate looks the button up afresh on each try and sets entry back to null while the
    // button is missing or inactive. It also waits for the scene loader to be idle and done
    // fading, so the tap below is not made in the middle of a scene change.
    ASSERT_TRUE(client.Until([&] {
        auto* lobby = Lobby::LobbyController::Instance();
        auto* t = lobby && lobby->IsStarted() ? Testing::Finger::FindByName(lobby->transform(), "TrainingButton") : nullptr;
        entry = t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
        auto* loader = Core::SceneLoader::Instance();
        return entry != nullptr && loader && loader->IsIdle() && !loader->IsFading();
    }));
    EXPECT_TRUE(GameTaskEventsRelay::S().initialized) << "the start-up's relay";
    auto tasks = ShippedTasks();
    // Without this check the loop over the points at the end would pass on an empty list.
    ASSERT_FALSE(tasks.empty());
    // What the relay raises, beside what it hears: every damage event, judged here on its own.
    int32_t dealt = 0, taken = 0, picked = 0;
    int32_t byMe = 0, onMe = 0, pickedByMe = 0;
    GameTaskEventsRelay::EnemyDamaged().Add([&](Match::PlayerBaseEntity*, float) { ++dealt; }).Detach();
    GameTaskEventsRelay::LocalPlayerDamaged().Add([&](Match::PlayerBaseEntity*, float) { ++taken; }).Detach();
    GameTaskEventsRelay::PickableCollected().Add([&](Match::PickableItem*) { ++picked; }).Detach();
    // This handler repeats the relay's filtering independently. A hit counts only if the dealer is
    // itself a player entity and a local player exists. Damage the local player does to itself
    // raises neither byMe nor onMe.
    Match::PlayerBaseEntity::S().AnyPlayerDamaged.Add([&](Match::PlayerBaseEntity* victim, float,
                                                          CombatConstructionSystem::IDamageDealer* dealer) {
        auto* by = dynamic_cast<Match::PlayerBaseEntity*>(dealer);
        auto* me = GameTaskEventsRelay::LocalPlayer();
        if (!by || !me) return;
        if (by == me && victim != me) ++byMe;
        if (by != me && victim == me) ++onMe;
    }).Detach();
    Match::PickableManager::S().AnyPicked.Add([&](Match::PickableItem*, Match::PlayerBaseEntity* by) {
        if (by && by == GameTaskEventsRelay::LocalPlayer()) ++pickedByMe;
    }).Detach();

    ASSERT_TRUE(Testing::Finger::Tap(entry));
    ASSERT_TRUE(client.UntilScene("Tutorial_battle", std::chrono::seconds(30)));
    EXPECT_TRUE(Modes::GlobalGameModeInfo::IsTraining());
    std::optional<Match::MatchResult> result;
    // The result is kept in an optional, so the wait below can tell a match still running from any
    // real outcome.
    auto token = Modes::BaseGameModeController::S().MatchFinished.Add([&](Match::MatchResult r) { result = r; });
    // Steps the world until the match ends, giving up after 10,800 steps.
    EXPECT_TRUE(client.test().StepUntil([&] { return result.has_value(); }, 60 * 180));
    token.Disconnect();
    // Waiting for the reward screen lets the work that follows the match's end run before the
    // counts are read.
    ASSERT_TRUE(client.test().StepUntil([] { return BattleRewardUI::Instance() && BattleRewardUI::IsShown(); }, 60 * 30));

    auto* damage = ByType(tasks, GameTaskActionType::DamagePlayer);
    auto* end = ByType(tasks, GameTaskActionType::EndMatch);
    ASSERT_TRUE(damage && end);
    // The three equalities below would also hold with 0 on both sides, so at least one event must
    // have involved the local player.
    EXPECT_GT(byMe + onMe + pickedByMe, 0) << "the match never reached the local player";
    EXPECT_EQ(dealt, byMe);
    EXPECT_EQ(taken, onMe);
    EXPECT_EQ(picked, pickedByMe);
    // Compares only whether the action moved, not by how much: the count has to be above zero
    // exactly when the local player hit somebody else.
    EXPECT_EQ(damage->Action()->Count() > 0, byMe > 0);
    // The end-of-match action counts a victory as 1; any other result leaves it at 0.
    EXPECT_EQ(end->Action()->Count(), *result == Match::MatchResult::Victory ? 1 : 0);
    // The actions may have counted, yet the points stay at 0 for every task.
    for (const auto& t : tasks) EXPECT_EQ(t->Points(), 0) << t->ToString();
    // Commands still waiting to be synced are searched too: none may carry id 34, 35 or 37. A
    // failure prints the whole message.
    for (const auto& entry : ProgressSyncManager::Instance().PendingCommands()) {
        const auto id = (*entry.message)["id"];
        EXPECT_TRUE(id != 34 && id != 35 && id != 37) << entry.message->dump();
    }
    // Destroys the tasks while the client world is still alive.
    tasks.clear();
}
