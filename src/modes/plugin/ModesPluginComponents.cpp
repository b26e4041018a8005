/*
 * Registers the base and battle-royale plugin controllers with the component registry, so both
 * types are known to it.
 */
#include "modes/plugin/ModesPluginComponents.h"

#include "modes/plugin/BattleRoyalePluginGameModeController.h"
#include "platform/engine/ComponentRegistry.h"

namespace PluginGameMode {

void ModesPluginComponents::Register(Engine::ComponentRegistry& registry) {
    BasePluginGameModeController::Register(registry);
    BattleRoyalePluginGameModeController::Register(registry);
}

}  // namespace PluginGameMode
