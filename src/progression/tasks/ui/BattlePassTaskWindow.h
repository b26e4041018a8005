#pragma once
#include "progression/tasks/ui/GameTasksWindow.h"

namespace Quillory {

// The battle-pass tasks of the current period, redrawn at every change of the period's list.
class BattlePassTaskWindow : public GameTasksWindow {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _timer;

    GameTaskType TaskType() const override { return GameTaskType::BattlePass; }
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;

private:
    bool listening_ = false;
    Engine::Connection changedToken_;
};

}  // namespace Quillory
