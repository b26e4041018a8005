/*
 * Adds the component classes of the three standard windows and of the price button to the registry
 * it is given, one call per class.
 */
#include "ui/windows/UiWindowsModule.h"

#include "ui/windows/ConfirmationWindow.h"
#include "ui/windows/InfoWindow.h"
#include "ui/windows/SpendCurrencyButton.h"
#include "ui/windows/WindowWithOkButton.h"

namespace Quillory::UI {

void UiWindowsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InfoWindow::Register(registry);
    ConfirmationWindow::Register(registry);
    WindowWithOkButton::Register(registry);
    SpendCurrencyButton::Register(registry);
}

}  // namespace Quillory::UI
