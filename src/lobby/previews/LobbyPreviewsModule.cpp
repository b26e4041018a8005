/*
 * Hands the registry to CameraSwitcher, the one component type registered here.
 */
#include "lobby/previews/LobbyPreviewsModule.h"

#include "lobby/previews/CameraSwitcher.h"

namespace Quillory {

void LobbyPreviewsModule::RegisterTypes(Engine::ComponentRegistry& registry) { CameraSwitcher::Register(registry); }

}  // namespace Quillory
