/*
 * Holds a task's progress in plain fields and logs changes of points and completion. Each message
 * is built before the assignment because it shows the old value beside the new one. Reset writes
 * the fields directly and so logs nothing.
 */
#include "progression/tasks/LocalFieldsTaskProgress.h"

#include "platform/engine/Debug.h"
#include "progression/tasks/GameTask.h"

namespace Quillory {

namespace {

// A progress without an owner is logged with an empty key.
std::string KeyOf(const GameTask* task) { return task ? task->Key() : std::string(); }
const char* Mark(bool b) { return b ? "True" : "False"; }

}  // namespace

void LocalFieldsTaskProgress::SetPoints(int32_t points) {
    Engine::Debug::LogError("SET POINTS " + KeyOf(Owner()) + ": " + std::to_string(points_) + " -> " + std::to_string(points));
    points_ = points;
}

void LocalFieldsTaskProgress::SetCompleted(bool completed) {
    Engine::Debug::LogError("SET COMPLETED " + KeyOf(Owner()) + ": " + Mark(completed_ > 0) + " -> " + Mark(completed));
    completed_ = completed ? 1 : 0;
}

void LocalFieldsTaskProgress::Reset() {
    points_ = 0;
    rewarded_ = 0;
    completed_ = 0;
}

}  // namespace Quillory
