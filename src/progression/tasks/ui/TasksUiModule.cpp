/*
 * Connects the task screens to the engine in two steps: RegisterTypes makes the components known
 * to a registry, and Wire binds the match task list into a world's services. The two share no
 * state.
 */
#include "progression/tasks/ui/TasksUiModule.h"

#include <memory>

#include "platform/engine/Services.h"
#include "progression/tasks/ui/BattlePassTaskWindow.h"
#include "progression/tasks/ui/DailyGiftsItemView.h"
#include "progression/tasks/ui/DailyGiftsWindow.h"
#include "progression/tasks/ui/DailyTaskWindow.h"
#include "progression/tasks/ui/SlidesTaskWindow.h"
#include "progression/tasks/ui/StoryTaskWindow.h"
#include "progression/tasks/ui/GameTaskItemView.h"
#include "progression/tasks/ui/GameTaskLockedView.h"
#include "progression/tasks/ui/GameTasksWindow.h"
#include "progression/tasks/ui/GameTasksButton.h"
#include "progression/tasks/ui/GameTasksDot.h"
#include "progression/tasks/ui/GameTasksManagerUi.h"
#include "progression/tasks/ui/MatchTaskListService.h"

namespace Quillory {

// The story and slides windows register the base window's fields again under their own type,
// through RegisterFields, so a field added to that template reaches them as well.
void TasksUiModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    GameTasksManagerUi::Register(registry);
    UI::GameTaskLockedView::Register(registry);
    GameTasksButton::Register(registry);
    GameTasksDot::Register(registry);
    GameTaskItemView::Register(registry);
    GameTasksWindow::Register(registry);
    DailyTaskWindow::Register(registry);
    StoryTaskWindow::Register(registry);
    SlidesTaskWindow::Register(registry);
    BattlePassTaskWindow::Register(registry);
    DailyGiftsItemView::Register(registry);
    DailyGiftsWindow::Register(registry);
}

// The screen fills the task lists' open link while it exists (see GameTasksManagerUi::Awake); the
// match result screen lists the match's tasks through the service.
void TasksUiModule::Wire(Engine::World& world) {
    // Bound under the interface, so users need not know the concrete class. The service has no
    // fields and asks for the task manager on each call, so one instance can stay bound while
    // managers come and go.
    Engine::Services::Of(world).Bind<IMatchTaskList>(std::make_shared<MatchTaskListService>());
}

}  // namespace Quillory
