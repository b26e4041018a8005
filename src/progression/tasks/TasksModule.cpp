#include "progression/tasks/TasksModule.h"

#include <memory>

#include "core/scene/Loader.h"
#include "platform/engine/Services.h"
#include "progression/tasks/DailyGiftsController.h"
#include "progression/tasks/GameTaskEventsRelay.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/MatchTaskProgressSender.h"

namespace Quillory {

// The task model has no template classes yet: its screens come later.
void TasksModule::RegisterTypes(Engine::ComponentRegistry&) {}

void TasksModule::Wire(Engine::World& world) {
    Engine::Services::Of(world).Bind<Match::IMatchTaskProgress>(std::make_shared<MatchTaskProgressSender>());
    // The relay listens from the sign-in scene on, before the task manager reads the tasks.
    Core::Loader::AddManagerInitializer("TaskEventsRelay", &GameTaskEventsRelay::Init);
    // The gifts are here before the tasks subscribe to their events; they read the quests document
    // at each full synchronisation.
    Core::Loader::AddManagerInitializer("DailyGifts", &DailyGiftsController::Start);
    Core::Loader::AddManagerInitializer("Tasks", &GameTasksManager::Init);
}

}  // namespace Quillory
