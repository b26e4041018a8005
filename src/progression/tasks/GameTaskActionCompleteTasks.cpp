/*
 * Counts completed tasks through the static event of GameTask, one progress each.
 */
#include "progression/tasks/GameTaskActionCompleteTasks.h"

#include "progression/tasks/GameTask.h"

namespace Quillory {

void GameTaskActionCompleteTasks::Subscribe() {
    Listen(GameTask::Completed(), [this](GameTask* task, bool) {
        if (!task) return;
        // Zero or below switches a filter off; with IntParam 2, a task whose type casts to 3 is
        // left out.
        if (settings_.IntParam() > 0 && settings_.IntParam() != static_cast<int32_t>(task->Type())) return;
        if (settings_.Complexity() > 0 && settings_.Complexity() != static_cast<int32_t>(task->Complexity())) return;
        AddProgress(1);
    });
}

}  // namespace Quillory
