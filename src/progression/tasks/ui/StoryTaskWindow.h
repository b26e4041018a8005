#pragma once
#include "progression/tasks/ui/GameTasksWindow.h"

namespace Quillory {

// The story tasks shown now, with the player's place in the story.
class StoryTaskWindow : public GameTasksWindow {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _counterQuestsLabel;

    GameTaskType TaskType() const override { return GameTaskType::Story; }
    void Show() override;

protected:
    Engine::Connection ListenForListChanges() override;
};

}  // namespace Quillory
