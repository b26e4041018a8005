/*
 * Refills itself from the task manager's story list each time it is shown or that list changes,
 * then writes the player's place, such as "3 / 12".
 */
#include "progression/tasks/ui/StoryTaskWindow.h"

#include <string>

#include "progression/tasks/GameTasksManager.h"

namespace Quillory {

Engine::Connection StoryTaskWindow::ListenForListChanges() {
    return GameTasksManager::S().StoryTasksChanged.Add([this](bool) { Show(); });
}

void StoryTaskWindow::Show() {
    GameTasksWindow::Show();
    auto* manager = GameTasksManager::Instance();
    const auto entries = manager ? manager->StoryTasks() : std::vector<GameTaskEntry>{};
    // A missing manager yields an empty list and so ends here, which is why the manager is used
    // unchecked below.
    if (!ShowEntries(entries)) return;
    const auto [current, count] = manager->StoryPosition();
    if (auto* label = _counterQuestsLabel.Get()) label->SetText(std::to_string(current) + " / " + std::to_string(count));
}

void StoryTaskWindow::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<StoryTaskWindow>("StoryTaskWindow");
    RegisterFields(b);
    b.Reference("_counterQuestsLabel", &StoryTaskWindow::_counterQuestsLabel);
}

}  // namespace Quillory
