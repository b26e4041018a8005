/*
 * Opens the community pages in the system browser. A button's click comes in by method name,
 * InvokeClick picks the matching handler, and that handler passes its configured address to Open.
 * Showing and closing the window just switch its game object.
 */
#include "lobby/SocialsWindow.h"

#include "core/settings/Defs.h"
#include "net/config/ExternalLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/services/SystemBrowser.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Sources::Scripts::AbilitySystem::UI {

namespace {
// Asks for the current configuration at each use, so a click works with the links that are set at
// that moment.
const Quillory::ExternalLinks& Links() { return Quillory::ExternalLinks::Current(); }
}  // namespace

// The page name serves the error text alone. An empty address is logged and stops here, so the
// browser is not called with nothing to open.
void SocialsWindow::Open(const std::string& address, const char* page) {
    if (address.empty()) {
        Engine::Debug::LogError(std::string("[SocialsWindow] no address for the ") + page + " page in the configuration");
        return;
    }
    Services::SystemBrowser::Open(address);
}

void SocialsWindow::U_Show() {
    // The player id is for support only: it goes to the log of verbose (debug) builds, never the error log.
    if (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[SocialsWindow] player id " + Quillory::MyPlayerInfo::PlayerId());
    gameObject()->SetActive(true);
}

void SocialsWindow::U_Close() { gameObject()->SetActive(false); }
void SocialsWindow::U_Discord() { Open(Links().Discord, "Discord"); }
void SocialsWindow::U_YouTube() { Open(Links().YouTube, "YouTube"); }
void SocialsWindow::U_Instagram() { Open(Links().Instagram, "Instagram"); }
void SocialsWindow::U_FaceBook() { Open(Links().FaceBook, "FaceBook"); }
void SocialsWindow::U_TikTok() { Open(Links().TikTok, "TikTok"); }
void SocialsWindow::U_Twitter() { Open(Links().Twitter, "Twitter"); }
void SocialsWindow::U_Vkontakte() { Open(Links().Vkontakte, "Vkontakte"); }

// The names must match the button's method string exactly, including the U_ prefix. An unknown
// name returns false, which tells the caller that nothing ran; a known one returns true even if
// its address was empty.
bool SocialsWindow::InvokeClick(std::string_view method) {
    if (method == "U_Show") U_Show();
    else if (method == "U_Close") U_Close();
    else if (method == "U_Discord") U_Discord();
    else if (method == "U_YouTube") U_YouTube();
    else if (method == "U_Instagram") U_Instagram();
    else if (method == "U_FaceBook") U_FaceBook();
    else if (method == "U_TikTok") U_TikTok();
    else if (method == "U_Twitter") U_Twitter();
    else if (method == "U_Vkontakte") U_Vkontakte();
    else return false;
    return true;
}

void SocialsWindow::Register(Engine::ComponentRegistry& registry) { registry.Register<SocialsWindow>("SocialsWindow"); }

}  // namespace Sources::Scripts::AbilitySystem::UI
