#include "progression/tasks/GameTaskCollection.h"

#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTasksManager.h"

namespace Quillory {

GameTaskCollection::GameTaskCollection() {
    auto& s = GameTasksManager::S();
    completedToken_ = s.TaskCompleted.Add([this](GameTask* task, bool) { Collect(task); }).Detach();
    progressToken_ = s.TaskProgressChanged.Add([this](GameTask* task) { Collect(task); }).Detach();
}

GameTaskCollection::~GameTaskCollection() {
    auto* world = Engine::World::CurrentOrNull();
    if (!world || world->IsQuitting()) return;  // the manager's events go with the world
    auto& s = GameTasksManager::S();
    s.TaskCompleted.Remove(completedToken_);
    s.TaskProgressChanged.Remove(progressToken_);
}

void GameTaskCollection::Clear() {
    tasks_.clear();
    entries_.clear();
}

void GameTaskCollection::Collect(GameTask* task) {
    if (!task || tasks_.count(task->Key())) return;
    // Only tasks a controller shares are kept: the screen may read them after a refresh replaced them.
    auto shared = task->weak_from_this().lock();
    if (!shared) return;
    tasks_.emplace(task->Key(), shared);
    GameTaskEntry entry{shared, GameTaskEntryState::Available};
    if (task->IsCompleted()) {
        entries_.insert(entries_.begin(), std::move(entry));
    } else {
        entries_.push_back(std::move(entry));
    }
}

}  // namespace Quillory
