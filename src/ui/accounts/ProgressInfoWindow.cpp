/*
 * Shows a platform-specific information text and ties the window to the back button. Enabling
 * registers a back handler that calls U_Hide and then localises the text; disabling releases the
 * handler. The handler captures this, so its registration must end with the window's enabled time.
 */
#include "ui/accounts/ProgressInfoWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/localisation/Localization.h"
#include "ui/BackSystem.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/accounts/PlatformIds.h"

namespace Quillory::UI {

const char* ProgressInfoWindow::InfoKey(bool android, bool amazonEdition) {
    if (!android) return "Key_7402";
    return amazonEdition ? "Key_7397" : "Key_7401";
}

void ProgressInfoWindow::OnEnable() {
    // Releases a handler still held from before, so that enabling again does not leave two
    // registered.
    if (back_) back_->Dispose();
    // Without a back system the window still opens and can be hidden by its own click.
    if (auto* back = BackSystem::Instance()) back_ = back->Register([this] { U_Hide(); }, "ProgressInfoWindow");
    Localize();
}

void ProgressInfoWindow::OnDisable() {
    if (back_) back_->Dispose();
    back_.reset();
}

void ProgressInfoWindow::U_Hide() { gameObject()->SetActive(false); }

void ProgressInfoWindow::Localize() {
    const std::string& language = Localisation::Localization::Language();
    // The text is rebuilt only when the language differs from the one last used, so reopening in
    // the same language keeps it.
    if (language == language_) return;
    infoText = Localisation::Localization::Get(InfoKey(PlatformIds::IsAndroid(), AccountsNeighbours::Current().IsAmazon()));
    if (Gui::Label* label = _infoLabel.Get()) label->SetText(infoText);
    language_ = language;
}

bool ProgressInfoWindow::InvokeClick(std::string_view method) {
    if (method != "U_Hide") return false;
    U_Hide();
    return true;
}

void ProgressInfoWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressInfoWindow>("ProgressInfoWindow").Reference("_infoLabel", &ProgressInfoWindow::_infoLabel);
}

}  // namespace Quillory::UI
