/*
 * Gathers the registrations of the accounts components in one call, so that the given registry
 * knows them all by name. Each class describes its own name and references in its Register method,
 * and this list only passes the registry on to them.
 */
#include "ui/accounts/UiAccountsModule.h"

#include "ui/accounts/AccountsInPlayerProfile.h"
#include "ui/accounts/AccountsMenuItem.h"
#include "ui/accounts/AccountsMenuUI.h"
#include "ui/accounts/NotAuthnticatedWarningInLobby.h"
#include "ui/accounts/PlatformDependentLocalize.h"
#include "ui/accounts/ProgressInfoWindow.h"
#include "ui/accounts/StartNewGameWindow.h"
#include "ui/accounts/TutorialAuthenticateUI.h"

namespace Quillory::UI {

void UiAccountsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    AccountsInPlayerProfile::Register(registry);
    AccountsMenuItem::Register(registry);
    AccountsMenuUI::Register(registry);
    NotAuthnticatedWarningInLobby::Register(registry);
    PlatformDependentLocalize::Register(registry);
    ProgressInfoWindow::Register(registry);
    StartNewGameWindow::Register(registry);
    TutorialAuthenticateUI::Register(registry);
}

}  // namespace Quillory::UI
