/*
 * Declares the keeper of the battle-pass tasks: callers hand it a configuration, read entries and
 * period numbers back, and listen to one event for changes. The configuration is optional, since
 * the object exists before SetConfig supplies it. Longer work is held by three routine handles,
 * one for waiting, one for conditions and one for the period.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progression/tasks/BattlePassQuestsConfig.h"
#include "progression/tasks/GameTaskCondition.h"
#include "progression/tasks/GameTaskConditionSettings.h"
#include "progression/tasks/GameTaskEntry.h"
#include "progression/tasks/GameTaskSetting.h"

namespace Quillory {

// Declared by name only, because the header uses them through a shared pointer and a reference;
// code that calls into them has to include their headers.
class GameTask;
class IBattlePassSeason;

// The battle-pass tasks: the season cut into refresh periods from its start, one task list per
// period, each task offered when its start conditions hold; all reset at a new season's start.
class BattlePassTasksController {
public:
    BattlePassTasksController();
    ~BattlePassTasksController();
    // A copy would hold the same routine handles and event tokens, so two objects would claim one
    // subscription.
    BattlePassTasksController(const BattlePassTasksController&) = delete;
    BattlePassTasksController& operator=(const BattlePassTasksController&) = delete;

    Engine::Event<>& Changed() { return changed_; }
    void SetConfig(const BattlePassQuestsConfig& config);
    void Init();
    int32_t SecondsUntilRefresh() const;
    int32_t TimeRefreshQuests() const;
    const std::vector<GameTaskEntry>& Entries() const { return entries_; }
    int32_t CurrentPeriod() const { return currentPeriod_; }
    // Counts the periods that have a list, not the highest index: keys 0 and 2 give 2.
    int32_t PeriodCount() const { return static_cast<int32_t>(periods_.size()); }
    bool IsWatchingPeriod() const { return periodWatch_.IsRunning(); }

private:
    void SubscribeToSeason();
    void OnSeasonStarted();
    void UpdateWhenPossible();
    void WatchPeriod();
    void RebuildBattlePassTasks();
    void WatchConditions();
    // The period index now; none while there is no period.
    std::optional<int32_t> PeriodNow() const;
    static IBattlePassSeason& Season();

    Engine::Event<> changed_;
    std::optional<BattlePassQuestsConfig> config_;
    std::vector<std::shared_ptr<GameTask>> current_;
    std::vector<GameTaskEntry> entries_;
    std::map<std::string, std::vector<std::unique_ptr<GameTaskCondition>>> conditions_;
    std::map<int32_t, std::vector<GameTaskSetting>> periods_;
    tsl::ordered_map<std::string, GameTaskSetting> settings_;
    std::map<std::string, std::vector<GameTaskConditionSettings>> conditionSettings_;
    // Zero is also the starting value, so it does not by itself show that a period is running;
    // PeriodNow returns none for that case.
    int32_t currentPeriod_ = 0;
    Engine::RoutineHandle wait_;
    Engine::RoutineHandle conditionWatch_;
    Engine::RoutineHandle periodWatch_;
    Engine::Event<>::Token startedToken_ = 0, endedToken_ = 0, changedToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace Quillory
