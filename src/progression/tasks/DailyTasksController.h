#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progress/catalog/ItemParams.h"
#include "progression/tasks/DailyQuestsConfig.h"
#include "progression/tasks/GameTaskComplexity.h"
#include "progression/tasks/GameTaskConditionSettings.h"
#include "progression/tasks/GameTaskEntry.h"
#include "progression/tasks/GameTaskSetting.h"

namespace Quillory {

class GameTask;

// The day's daily tasks: drawn from the pool by complexity quotas, one task per id group, kept in
// the tasks system slot for the rest of the (UTC server) day; one free refresh a day, then paid.
class DailyTasksController {
public:
    using Settings = std::vector<const GameTaskSetting*>;
    static constexpr int32_t kGems = 2001;
    static constexpr int32_t kQuestTokens = 7001;
    static constexpr int32_t kCoins = 1001;

    DailyTasksController();
    ~DailyTasksController();
    DailyTasksController(const DailyTasksController&) = delete;
    DailyTasksController& operator=(const DailyTasksController&) = delete;

    Engine::Event<>& Changed() { return changed_; }

    void SetConfig(const DailyQuestsConfig& config);
    void Init();
    // By complexity, easiest first; equal ones keep their order.
    std::vector<GameTaskEntry> Entries() const;
    int32_t CountTasksInDay() const;
    // None while the day's free refresh is left, or when refreshes cost nothing.
    ItemParamsPtr RefreshPrice() const;
    int64_t SecondsUntilNextDay() const;
    bool RefreshTask(GameTask& task);
    bool GenerationFailed() const { return generationFailed_; }

    // The day of the year (1 to 366) of the server time read as a UTC date.
    static int32_t DayOfYear(int64_t unixSeconds);
    static int32_t Today();
    static int32_t QuotaFor(int32_t countInDay, GameTaskComplexity complexity);

private:
    void UpdateWhenPossible();
    void WatchDay();
    void RebuildDailyTasks();
    Settings SelectTodaySettings();
    Settings RestoreStoredTasks();
    Settings CollectCandidates(bool excludeUsed) const;
    static bool CanGenerate(const Settings& candidates, int32_t n);
    // `restored`: the day's tasks kept from the stored set, never drawn a second time.
    Settings GenerateTasks(int32_t n, const Settings& restored);
    Settings PickTasks(const Settings& candidates, int32_t n, const Settings& restored);
    bool StartConditionsHold(const std::string& key) const;

    Engine::Event<> changed_;
    std::optional<DailyQuestsConfig> config_;
    tsl::ordered_map<std::string, std::shared_ptr<GameTask>> current_;
    std::vector<GameTaskEntry> entries_;
    tsl::ordered_map<std::string, GameTaskSetting> settings_;
    tsl::ordered_map<std::string, std::vector<GameTaskConditionSettings>> startConditions_;
    bool generationFailed_ = false;
    Engine::RoutineHandle wait_;
    Engine::RoutineHandle watch_;
};

}  // namespace Quillory
