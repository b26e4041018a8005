#include "modes/plugin/ModesPluginModule.h"

#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "platform/engine/ComponentRegistry.h"

namespace PluginGameMode {

void ModesPluginModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BasePluginGameModeController::Register(registry);
    BattleRoyalePluginGameModeController::Register(registry);
}

}  // namespace PluginGameMode
