/*
 * Passes one registry to each controller's own Register; the restart controller's is defined here
 * and ties the class to the string name "DevRestartGameController".
 */
#include "modes/start/ModesStartModule.h"

#include "modes/start/DevGameStartController.h"
#include "modes/start/DevRestartGameController.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Modes {

void DevRestartGameController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DevRestartGameController>("DevRestartGameController");
}

void ModesStartModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    DevGameStartController::Register(registry);
    DevRestartGameController::Register(registry);
}

}  // namespace Quillory::Modes
