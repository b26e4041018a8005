#pragma once
#include "progression/tasks/ui/GameTasksWindow.h"

namespace Quillory {

// The battle-pass tasks of the current period, redrawn at every change of the period's list.
class BattlePassTaskWindow : public GameTasksWindow {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _timer;

    GameTaskType TaskType() const override { return GameTaskType::BattlePass; }
    void Show() override;

protected:
    Engine::Connection ListenForListChanges() override;
};

}  // namespace Quillory
