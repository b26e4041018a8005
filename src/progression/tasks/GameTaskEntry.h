#pragma once
#include <memory>

#include "progression/tasks/GameTaskEntryState.h"

namespace Quillory {

class GameTask;

// One line of a task window: a task and how it is shown. The entry shares the task, so a window
// may hold it after its controller has replaced it.
struct GameTaskEntry {
    std::shared_ptr<GameTask> Task;
    GameTaskEntryState State = GameTaskEntryState::None;
};

}  // namespace Quillory
