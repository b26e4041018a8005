/*
 * Ties a window's time on screen to a back key registration: enabling registers Hide, disabling
 * disposes of it, and Hide switches the object off. InvokeClick reaches the same Hide by name.
 */
#include "ui/windows/WindowWithOkButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "ui/BackHandler.h"
#include "ui/BackSystem.h"

namespace Quillory::UI {

void WindowWithOkButton::OnEnable() {
    // An earlier registration goes first, so the window holds at most one.
    if (backRegistration_) backRegistration_->Dispose();
    backRegistration_ = nullptr;
    if (auto* back = BackSystem::Instance()) backRegistration_ = back->Register([this] { Hide(); }, "");
}

void WindowWithOkButton::OnDisable() {
    if (backRegistration_) backRegistration_->Dispose();
    backRegistration_ = nullptr;
}

void WindowWithOkButton::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

bool WindowWithOkButton::InvokeClick(std::string_view method) {
    // False tells the caller that the name is not handled here.
    if (method != "Hide") return false;
    Hide();
    return true;
}

void WindowWithOkButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WindowWithOkButton>("WindowWithOkButton");
}

}  // namespace Quillory::UI
