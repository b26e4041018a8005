/*
 * Fills the battle-pass list from the task manager each time the window is shown, and reopens the
 * window whenever the manager reports a change to that list.
 */
#include "progression/tasks/ui/BattlePassTaskWindow.h"

#include <string>

#include "progression/tasks/BattlePassTasksController.h"
#include "progression/tasks/GameTasksManager.h"

namespace Quillory {

Engine::Connection BattlePassTaskWindow::ListenForListChanges() {
    return GameTasksManager::S().BattlePassTasksChanged.Add([this] { Open(); });
}

void BattlePassTaskWindow::Show() {
    GameTasksWindow::Show();
    auto* manager = GameTasksManager::Instance();
    // Without a manager the list is empty, and the timer below is reached only when ShowEntries
    // accepts the list.
    const auto entries = manager ? manager->BattlePassTasks() : std::vector<GameTaskEntry>{};
    if (!ShowEntries(entries)) return;
    // The seconds until the period's tasks are renewed, as the window opened.
    if (auto* timer = _timer.Get()) timer->SetText(std::to_string(manager->BattlePass().SecondsUntilRefresh()));
}

void BattlePassTaskWindow::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<BattlePassTaskWindow>("BattlePassTaskWindow");
    RegisterFields(b);
    b.Reference("_timer", &BattlePassTaskWindow::_timer);
}

}  // namespace Quillory
