#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "progress/catalog/ItemParams.h"
#include "progression/tasks/GameTaskEntry.h"
#include "progression/tasks/GameTaskType.h"
#include "progression/tasks/GameTasksConfig.h"

namespace Quillory {

class BattlePassTasksController;
class DailyTasksController;
class GameTask;
class GameTaskCollection;
class StoryTasksController;

// The task system's entry point: reads the quests document, decides when tasks are on, hands the
// controllers their parts and relays their events and the running tasks' events.
class GameTasksManager {
public:
    static constexpr const char* kSeenKey = "NOT_NEW_GAME_TASKS";
    static constexpr int32_t kMinTrophies = 80;

    struct Links {
        // The task screen is open: rebuilds wait until it closes. Closed until the screen exists.
        std::function<bool()> isUiOpen;
    };
    struct Statics {
        Links links;
        Engine::Event<> DailyTasksChanged;
        Engine::Event<> BattlePassTasksChanged;
        Engine::Event<bool> StoryTasksChanged;
        Engine::Event<> ConfigApplied;
        Engine::Event<> DailyTasksInitialized;
        Engine::Event<> StoryTasksInitialized;
        Engine::Event<GameTask*, bool> TaskCompleted;
        Engine::Event<GameTask*> TaskRewarded;
        Engine::Event<GameTask*> TaskProgressChanged;
        // Last, so that it goes first and its listeners still find the events.
        std::unique_ptr<GameTasksManager> instance;
    };
    static Statics& S();
    static Links& GetLinks() { return S().links; }
    static bool IsUiOpen();

    static void Init();
    static GameTasksManager* Instance() { return S().instance.get(); }

    GameTasksManager();
    ~GameTasksManager();
    GameTasksManager(const GameTasksManager&) = delete;
    GameTasksManager& operator=(const GameTasksManager&) = delete;

    bool IsActive() const;
    const std::optional<GameTasksConfig>& Config() const { return config_; }
    void ParseConfig();
    void ApplyConfig();

    DailyTasksController& Daily() { return *daily_; }
    StoryTasksController& Story() { return *story_; }
    BattlePassTasksController& BattlePass() { return *battlePass_; }
    // The battle-pass tasks of the current period, as the controller made them.
    const std::vector<GameTaskEntry>& BattlePassTasks() const;
    std::vector<std::shared_ptr<GameTask>> DailyTasks() const;
    const std::vector<GameTaskEntry>& StoryTasks() const;
    std::pair<int32_t, int32_t> StoryPosition() const;
    ItemParamsPtr DailyRefreshPrice() const;
    int64_t SecondsUntilNextDay() const;
    // Some available task waits for its reward to be taken.
    bool HasRewardToTake() const;
    // Until the battle-pass tasks' next period; 0 before the season starts or without a period.
    int64_t SecondsToPassQuestsRefresh() const;
    bool RefreshTask(GameTaskType type, GameTask& task);
    // The tasks that moved in the running (or last) match; none before the first match.
    GameTaskCollection* MatchTasks() const { return matchTasks_.get(); }

    bool MarkSeen(const std::string& key, bool save);
    void MarkSeen(const std::vector<std::string>& keys);
    bool UnmarkSeen(const std::string& key, bool save);
    void UnmarkSeen(const std::vector<std::string>& keys);
    bool IsNew(const std::string& key);
    void SaveSeen();
    // The seen list as stored: the keys joined by "+"; empty pieces dropped when read.
    static std::string JoinSeen(const std::vector<std::string>& keys);
    static std::vector<std::string> SplitSeen(const std::string& text);

    // Resets every stored record of the group (the developer tools' shortcuts use it).
    static void ResetTaskGroup(GameTaskType type);

private:
    void Subscribe();
    void OnStatisticsChanged();
    void OnTaskCompleted(GameTask* task, bool flag);
    std::vector<std::string>& Seen();

    std::optional<GameTasksConfig> config_;
    std::unique_ptr<DailyTasksController> daily_;
    std::unique_ptr<StoryTasksController> story_;
    std::unique_ptr<BattlePassTasksController> battlePass_;
    std::unique_ptr<GameTaskCollection> matchTasks_;
    std::optional<std::vector<std::string>> seen_;
    Engine::Event<>::Token statisticsToken_ = 0;
    bool statisticsListening_ = false;
};

}  // namespace Quillory
