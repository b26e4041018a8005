/*
 * Registers a manager initializer whose call to Instance makes the slots controller, so the
 * controller exists from that start step onward.
 */
#include "modes/rotation/ModesRotationModule.h"

#include "core/scene/Loader.h"
#include "modes/rotation/GameModeSlotsController.h"

namespace Quillory::GameModesSelection {

void ModesRotationModule::Wire(Engine::World&) {
    Core::Loader::AddManagerInitializer("GameModeSlots", [] { GameModeSlotsController::Instance(); });
}

}  // namespace Quillory::GameModesSelection
