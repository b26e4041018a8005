#include "progression/tasks/ui/DailyTaskWindow.h"

#include <string>

#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTasksManager.h"

namespace Quillory {

Engine::Connection DailyTaskWindow::ListenForListChanges() {
    return GameTasksManager::S().DailyTasksChanged.Add([this] { Open(); });
}

void DailyTaskWindow::Show() {
    GameTasksWindow::Show();
    auto* manager = GameTasksManager::Instance();
    const auto entries = manager ? manager->Daily().Entries() : std::vector<GameTaskEntry>{};
    if (!ShowEntries(entries)) return;
    // The seconds until the day's tasks are renewed, as the window opened.
    if (auto* timer = _timer.Get()) timer->SetText(std::to_string(manager->SecondsUntilNextDay()));
}

void DailyTaskWindow::OnTaskCompleted(GameTask* task, bool flag) {
    GameTasksWindow::OnTaskCompleted(task, flag);
    // A completed daily task offers no replacement any more.
    if (auto* row = task ? FindRow(task->Key()) : nullptr) row->BindRefresh();
}

void DailyTaskWindow::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<DailyTaskWindow>("DailyTaskWindow");
    RegisterFields(b);
    b.Reference("_timer", &DailyTaskWindow::_timer);
}

}  // namespace Quillory
