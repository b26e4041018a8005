/*
 * Registers a component that has a name but no behaviour of its own.
 */
#include "lobby/SettingsButton.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Lobby {

void SettingsButton::Register(Engine::ComponentRegistry& registry) { registry.Register<SettingsButton>("SettingsButton"); }

}  // namespace Quillory::Lobby
