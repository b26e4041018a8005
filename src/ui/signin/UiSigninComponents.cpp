/*
 * Registers four sign-in component classes with the registry it is given, by handing it to each
 * class's own Register; it keeps no state.
 */
#include "ui/signin/UiSigninComponents.h"

#include "ui/signin/AccountBlockedWindow.h"
#include "ui/signin/AuthInterfaceController.h"
#include "ui/signin/InterruptReconnectButton.h"
#include "ui/signin/NewVersionBanner.h"

namespace Quillory::UI {

void UiSigninComponents::Register(Engine::ComponentRegistry& registry) {
    AccountBlockedWindow::Register(registry);
    AuthInterfaceController::Register(registry);
    InterruptReconnectButton::Register(registry);
    NewVersionBanner::Register(registry);
}

}  // namespace Quillory::UI
