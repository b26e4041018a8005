/*
 * Forwards a click to the openProfile link of LobbyLinks, which whoever provides the profile
 * screen has to set.
 */
#include "lobby/ProfileButton.h"

#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::Lobby {

bool ProfileButton::CanOpen() { return static_cast<bool>(LobbyLinks::Current().openProfile); }

void ProfileButton::ProfileButtonClick() {
    // Without the link a click does nothing.
    if (auto& open = LobbyLinks::Current().openProfile) open();
}

bool ProfileButton::InvokeClick(std::string_view method) {
    // Unknown handler names are reported back as not handled.
    if (method != "ProfileButtonClick") return false;
    ProfileButtonClick();
    return true;
}

void ProfileButton::Register(Engine::ComponentRegistry& registry) { registry.Register<ProfileButton>("ProfileButton"); }

}  // namespace Quillory::Lobby
