#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "progression/tasks/GameTaskConditionSettings.h"
#include "progression/tasks/GameTaskEntry.h"
#include "progression/tasks/GameTaskSetting.h"
#include "progression/tasks/StoryQuestsConfig.h"

namespace Quillory {

class GameTask;
class GameTaskCondition;

// The story tasks, one running at a time: the first one whose reward is not taken. The window
// shows a short stretch of the sequence from it on.
class StoryTasksController {
public:
    StoryTasksController();
    ~StoryTasksController();
    StoryTasksController(const StoryTasksController&) = delete;
    StoryTasksController& operator=(const StoryTasksController&) = delete;

    // Raised after every selection with its notify flag.
    Engine::Event<bool>& Changed() { return changed_; }

    void Init(const StoryQuestsConfig& config);
    int32_t CountInMoment() const;
    const std::vector<GameTaskEntry>& VisibleTasks() const { return entries_; }
    // The current task's 1-based number and the number of tasks; (0, 0) without one.
    std::pair<int32_t, int32_t> Position() const { return position_; }
    const std::shared_ptr<GameTask>& Current() const { return current_; }
    void OnTaskRewarded(const GameTask& task);

private:
    void Rebuild();
    void ScheduleSelect();
    void SelectCurrent(bool notify);
    void BuildEntries();
    void TryActivateCurrent();

    Engine::Event<bool> changed_;
    std::optional<StoryQuestsConfig> config_;
    std::shared_ptr<GameTask> current_;
    // The previous current task, kept until the next selection: its reward, taken inside one of
    // its own calls, is what selects the next one.
    std::shared_ptr<GameTask> retired_;
    std::vector<GameTaskEntry> entries_;
    std::vector<std::unique_ptr<GameTaskCondition>> conditions_;
    std::vector<GameTaskSetting> records_;
    tsl::ordered_map<std::string, std::vector<GameTaskConditionSettings>> conditionRecords_;
    std::pair<int32_t, int32_t> position_{0, 0};
    Engine::RoutineHandle selectWait_;
    Engine::RoutineHandle activationRetry_;
};

}  // namespace Quillory
