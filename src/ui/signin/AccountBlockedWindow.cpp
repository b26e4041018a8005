/*
 * Forwards two button clicks to callbacks supplied through Bind. Clicks can also arrive by method
 * name through InvokeClick.
 */
#include "ui/signin/AccountBlockedWindow.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void AccountBlockedWindow::Bind(Action contactUs, Action startNewGame) {
    contactUs_ = std::move(contactUs);
    startNewGame_ = std::move(startNewGame);
}

void AccountBlockedWindow::U_ContactUsClicked() {
    // A click before Bind, or with an empty callback, does nothing.
    if (contactUs_) contactUs_();
}

void AccountBlockedWindow::U_StartNewGameClicked() {
    if (startNewGame_) startNewGame_();
}

bool AccountBlockedWindow::InvokeClick(std::string_view method) {
    // True means the name was known, even if no callback was bound.
    if (method == "U_ContactUsClicked") U_ContactUsClicked();
    else if (method == "U_StartNewGameClicked") U_StartNewGameClicked();
    else return false;
    return true;
}

void AccountBlockedWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AccountBlockedWindow>("AccountBlockedWindow");
}

}  // namespace Quillory::UI
