/*
 * Fills one reusable confirmation window and connects its two buttons. Awake adds the click
 * handlers once, while Show replaces the texts, the action and the visible buttons on each call,
 * so nothing from the previous use is left in them. Confirm runs the stored action and then hides
 * the window; cancel only hides it.
 */
#include "ui/windows/ConfirmationWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/localisation/Localization.h"

namespace Quillory::UI {

namespace {

void SetLabel(Gui::Label* label, const std::string& text) {
    // A template may leave out a label; its text is then dropped.
    if (label) label->SetText(text);
}

}  // namespace

void ConfirmationWindow::Awake() {
    // The handlers capture this, so their ids are kept for OnDestroy to remove them.
    if (auto* b = buttonConfirm.Get()) confirmToken_ = b->onClick.Add([this] { Confirm(); }).Detach();
    if (auto* b = buttonCancel.Get()) cancelToken_ = b->onClick.Add([this] { Hide(); }).Detach();
    // Show sets isShown_ before it activates the object, so an Awake that runs because of Show
    // does not hide the window again.
    if (!isShown_) gameObject()->SetActive(false);
}

void ConfirmationWindow::OnDestroy() {
    if (auto* b = buttonConfirm.Get()) b->onClick.Remove(confirmToken_);
    if (auto* b = buttonCancel.Get()) b->onClick.Remove(cancelToken_);
}

void ConfirmationWindow::Show(const std::string& header, const std::string& text, const std::string& confirmText,
                              std::function<void()> onConfirm, bool showCancel) {
    isShown_ = true;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    SetLabel(headerLabel.Get(), header);
    SetLabel(textLabel.Get(), text);
    SetLabel(cancelLabel.Get(), Localisation::Localization::Get(kCancelKey));
    auto* confirm = buttonConfirm.Get();
    // An empty confirm text hides the button instead of showing it blank.
    if (!confirmText.empty()) {
        SetLabel(confirmTextLabel.Get(), confirmText);
        if (confirm) confirm->gameObject()->SetActive(true);
    } else if (confirm) {
        confirm->gameObject()->SetActive(false);
    }
    onConfirm_ = std::move(onConfirm);
    if (auto* cancel = buttonCancel.Get()) cancel->gameObject()->SetActive(showCancel);
    // Beside a cancel button the confirm button sits at x 240 by default; alone it is centred at x
    // 0.
    if (confirm) confirm->transform()->SetLocalPosition(showCancel ? confirmPositionWithCancel : confirmPositionAlone);
}

void ConfirmationWindow::Confirm() {
    // Kept: the action may show this window again.
    auto action = onConfirm_;
    // Without an action the button just closes the window.
    if (action) action();
    Hide();
}

void ConfirmationWindow::Hide() { gameObject()->SetActive(false); }

void ConfirmationWindow::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ConfirmationWindow>("ConfirmationWindow")
        .Reference("headerLabel", &ConfirmationWindow::headerLabel)
        .Reference("textLabel", &ConfirmationWindow::textLabel)
        .Reference("confirmTextLabel", &ConfirmationWindow::confirmTextLabel)
        .Reference("cancelLabel", &ConfirmationWindow::cancelLabel)
        .Reference("buttonConfirm", &ConfirmationWindow::buttonConfirm)
        .Reference("buttonCancel", &ConfirmationWindow::buttonCancel);
}

}  // namespace Quillory::UI
