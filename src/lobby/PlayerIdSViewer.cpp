/*
 * Writes the player id into a label once, on Awake, and then hides that label and the build label.
 */
#include "lobby/PlayerIdSViewer.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Quillory::Lobby {

std::string PlayerIdSViewer::Text(const std::string& format, const std::string& playerId) {
    if (format.empty()) return "ID:" + playerId;
    std::string out = format;
    // The search resumes behind the inserted id, so an id that itself contains {0} is not expanded
    // again and the loop ends. "{0}/{0}" with id 42 gives "42/42".
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + playerId.size())) {
        out.replace(at, 3, playerId);
    }
    return out;
}

void PlayerIdSViewer::Awake() {
    // Without a bound label, the one on the same object is used.
    if (!label) label = GetComponent<Gui::Label>();
    if (Gui::Label* l = label.Get()) l->SetText(Text(format, Quillory::MyPlayerInfo::PlayerId()));
    if (Gui::Label* b = buildLabel.Get()) b->gameObject()->SetActive(false);
    if (Gui::Label* l = label.Get()) l->gameObject()->SetActive(false);
}

void PlayerIdSViewer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerIdSViewer>("PlayerIdSViewer")
        .Reference("label", &PlayerIdSViewer::label)
        .Reference("buildLabel", &PlayerIdSViewer::buildLabel)
        .Field("format", &PlayerIdSViewer::format);
}

}  // namespace Quillory::Lobby
