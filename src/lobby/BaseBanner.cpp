/*
 * Switches a banner's holder object on and off and then raises the matching event, while clicks
 * arrive by method name.
 */
#include "lobby/BaseBanner.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void BaseBanner::Show() {
    if (auto* holder = _holder.Get(); holder && !holder->activeSelf()) holder->SetActive(true);
    // Raised even when the holder is missing or was already active, so listeners may hear it
    // repeatedly.
    shown_.Raise(this);
}

void BaseBanner::Hide() {
    if (auto* holder = _holder.Get()) holder->SetActive(false);
    hidden_.Raise(this);
}

bool BaseBanner::InvokeClick(std::string_view method) {
    if (method == "U_Hide") {
        U_Hide();
        return true;
    }
    return false;
}

void BaseBanner::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BaseBanner>("BaseBanner").Reference("_holder", &BaseBanner::_holder);
}

}  // namespace Quillory
