/*
 * Swaps a button's normal content for a loading object and disables the button while pressed. With
 * autoLock a click sets this state, and SetPressed(false) ends it.
 */
#include "ui/widgets/LoadingButton.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/widgets/ButtonHandler.h"

namespace Quillory::UI {

namespace {

void Show(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

Gui::Button* LoadingButton::button() {
    // The flag records a failed lookup as well, so an object without a Button is searched only
    // once.
    if (!looked_) {
        looked_ = true;
        button_ = GetComponent<Gui::Button>();
    }
    return button_.Get();
}

void LoadingButton::Awake() {
    // The resting look is written directly, since SetPressed(false) returns early when pressed_ is
    // already false.
    pressed_ = false;
    Show(loadingObject.Get(), false);
    Show(hideObject.Get(), true);
    // Read only here, so changing autoLock after Awake neither adds nor removes the click handler.
    if (!autoLock) return;
    if (auto* handler = GetComponent<Hollwyke::ButtonHandler>()) {
        Keep(handler->AddClickedHandler([this](Hollwyke::ButtonHandler*) { SetPressed(true); }));
    }
}

void LoadingButton::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    Show(loadingObject.Get(), pressed);
    Show(hideObject.Get(), !pressed);
    // SetState puts the look at once.
    if (auto* b = button()) b->SetState(pressed ? Gui::Button::State::Disabled : Gui::Button::State::Normal);
}

void LoadingButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LoadingButton>("LoadingButton")
        .Field("autoLock", &LoadingButton::autoLock)
        .Reference("hideObject", &LoadingButton::hideObject)
        .Reference("loadingObject", &LoadingButton::loadingObject);
}

}  // namespace Quillory::UI
