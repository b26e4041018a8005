/*
 * Fills a task window found beneath the caller's object with the current match's tasks, and tells
 * the caller whether anything is listed.
 */
#include "progression/tasks/ui/MatchTaskListService.h"

#include "platform/engine/GameObject.h"
#include "progression/tasks/GameTaskCollection.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/ui/GameTasksWindow.h"

namespace Quillory {

bool MatchTaskListService::IsActive() const {
    const auto* manager = GameTasksManager::Instance();
    return manager && manager->IsActive();
}

bool MatchTaskListService::Show(Engine::GameObject& window) {
    const auto* manager = GameTasksManager::Instance();
    const GameTaskCollection* tasks = manager ? manager->MatchTasks() : nullptr;
    auto* list = window.GetComponentInChildren<GameTasksWindow>(true);
    if (!list) return false;
    // No manager, no collection and an empty collection end alike: the list is hidden and the
    // caller gets false.
    if (!tasks || tasks->Entries().empty()) {
        list->Hide();
        return false;
    }
    list->SetEntries(tasks->Entries());
    list->Show();
    return true;
}

}  // namespace Quillory
