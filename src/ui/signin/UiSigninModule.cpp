/*
 * Registers the sign-in component classes, the store button's UpdateWindow among them, by passing
 * one registry to each class in turn; the calls share nothing but that registry.
 */
#include "ui/signin/UiSigninModule.h"

#include "ui/signin/AccountBlockedWindow.h"
#include "ui/signin/AuthInterfaceController.h"
#include "ui/signin/InterruptReconnectButton.h"
#include "ui/signin/NewVersionBanner.h"
#include "ui/signin/UpdateWindow.h"

namespace Quillory::UI {

void UiSigninModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    AccountBlockedWindow::Register(registry);
    AuthInterfaceController::Register(registry);
    InterruptReconnectButton::Register(registry);
    NewVersionBanner::Register(registry);
    UpdateWindow::Register(registry);
}

}  // namespace Quillory::UI
