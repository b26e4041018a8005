/*
 * Passes the registry on to CameraSwitcher, the one component type registered here.
 */
#include "lobby/previews/LobbyPreviewsComponents.h"

#include "lobby/previews/CameraSwitcher.h"

namespace Quillory {

void LobbyPreviewsComponents::Register(Engine::ComponentRegistry& registry) { CameraSwitcher::Register(registry); }

}  // namespace Quillory
