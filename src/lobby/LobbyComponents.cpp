/*
 * Registers the StorageExplanation component class with the given registry.
 */
#include "lobby/LobbyComponents.h"

#include "lobby/StorageExplanation.h"

namespace Lobby {

void LobbyComponents::Register(Engine::ComponentRegistry& registry) {
    StorageExplanation::Register(registry);
}

}  // namespace Lobby
