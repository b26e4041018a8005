/*
 * Registers the mode window's component classes with the registry it is given, handing over to
 * each class's own Register and keeping no state.
 */
#include "modes/screens/ModesScreensModule.h"

#include "modes/screens/GameModeCellUI.h"
#include "modes/screens/GameModeInfoUI.h"
#include "modes/screens/GameModesUI.h"

namespace Quillory::GameModesSelection {

void ModesScreensModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    GameModeCellUI::Register(registry);
    GameModeInfoUI::Register(registry);
    GameModesUI::Register(registry);
}

}  // namespace Quillory::GameModesSelection
