/*
 * Shows and hides the panel by switching its own game object, with clicks arriving by method name
 * through InvokeClick. The two menu entries open their target first and then close the panel.
 */
#include "lobby/SettingsPanelController.h"

#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/accounts/AccountsMenuUI.h"

namespace Quillory::Lobby {

void SettingsPanelController::Show() { gameObject()->SetActive(true); }
void SettingsPanelController::CloseClick() { gameObject()->SetActive(false); }
// Tests the whole hierarchy, so a panel that is switched on under a hidden parent counts as not
// shown.
bool SettingsPanelController::IsShown() const { return gameObject()->activeInHierarchy(); }

void SettingsPanelController::ShowLeaderboards() {
    // The hook may be unset; the panel closes in that case too.
    if (auto& open = LobbyLinks::Current().openLeaderboards) open();
    CloseClick();
}

void SettingsPanelController::ShowAccounts() {
    UI::AccountsMenuUI::Show();
    CloseClick();
}

bool SettingsPanelController::InvokeClick(std::string_view method) {
    if (method == "Show") Show();
    else if (method == "CloseClick") CloseClick();
    else if (method == "ShowLeaderboards") ShowLeaderboards();
    else if (method == "ShowAccounts") ShowAccounts();
    else return false;
    return true;
}

void SettingsPanelController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SettingsPanelController>("SettingsPanelController");
}

}  // namespace Quillory::Lobby
