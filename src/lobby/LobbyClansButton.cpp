/*
 * Passes a click on the clans button to the openClans link, and does nothing while that link is
 * empty. In a demo build the button switches its object off.
 */
#include "lobby/LobbyClansButton.h"

#include "core/settings/Defs.h"
#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Lobby {

bool LobbyClansButton::CanOpen() { return static_cast<bool>(LobbyLinks::Current().openClans); }

void LobbyClansButton::U_Click() {
    if (auto& open = LobbyLinks::Current().openClans) open();
}

bool LobbyClansButton::InvokeClick(std::string_view method) {
    if (method != "U_Click") return false;
    U_Click();
    return true;
}

// Demo builds have no social features.
void LobbyClansButton::Awake() {
    if (Core::Defs::IsDemoBuild()) gameObject()->SetActive(false);
}
void LobbyClansButton::OnEnable() {
    // Repeated on each enabling, so code that activates the object later does not bring the button
    // back.
    if (Core::Defs::IsDemoBuild()) gameObject()->SetActive(false);
}

void LobbyClansButton::Register(Engine::ComponentRegistry& registry) { registry.Register<LobbyClansButton>("LobbyClansButton"); }

}  // namespace Quillory::Lobby
