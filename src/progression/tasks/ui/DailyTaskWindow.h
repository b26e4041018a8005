#pragma once
#include "progression/tasks/ui/GameTasksWindow.h"

namespace Quillory {

// The day's tasks on the task screen, redrawn at every change of the day's list.
class DailyTaskWindow : public GameTasksWindow {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _timer;

    GameTaskType TaskType() const override { return GameTaskType::Daily; }
    void Show() override;
    void OnTaskCompleted(GameTask* task, bool flag) override;

protected:
    Engine::Connection ListenForListChanges() override;
};

}  // namespace Quillory
