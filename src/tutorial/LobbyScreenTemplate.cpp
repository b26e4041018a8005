/*
 * Builds a lobby screen from its template as a child of the lobby controller; ShowOnce calls it
 * only when its reference is empty.
 */
#include "tutorial/LobbyScreenTemplate.h"

#include "core/tools/CommonUtils.h"
#include "lobby/LobbyController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace Quillory {

Engine::GameObject* LobbyScreenTemplate::Instantiate(const char* templateName, const std::string& tag, const std::string& what) {
    auto* lobby = Lobby::LobbyController::Instance();
    // Comes first, so a missing lobby returns without a log entry and without loading the
    // template.
    if (!lobby) return nullptr;
    const auto tpl = Engine::Resources::Current().LoadTemplate(templateName);
    if (!tpl) {
        Engine::Debug::LogError(tag + " " + what + " \"" + templateName + "\" is missing");
        return nullptr;
    }
    return ::Core::CommonUtils::InstantiateUnder(tpl.get(), lobby->transform(), true);
}

}  // namespace Quillory
