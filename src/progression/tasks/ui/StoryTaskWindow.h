#pragma once
#include "progression/tasks/ui/GameTasksWindow.h"

namespace Quillory {

// The story tasks shown now, with the player's place in the story.
class StoryTaskWindow : public GameTasksWindow {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _counterQuestsLabel;

    GameTaskType TaskType() const override { return GameTaskType::Story; }
    void OnEnable() override;
    void OnDisable() override;
    void Show() override;

private:
    bool listening_ = false;
    Engine::Connection changedToken_;
};

}  // namespace Quillory
