/*
 * Raises the click event while isEnable is set, and a separate event when a press ends off the
 * button.
 */
#include "ui/widgets/ButtonHandler.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/UICamera.h"

namespace Hollwyke {

void ButtonHandler::DoClick() {
    if (isEnable) clicked_.Raise(this);
}

void ButtonHandler::OnPress(bool down) {
    if (!down) Released(Gui::UICamera::hoveredObject());
}

void ButtonHandler::Released(const Engine::GameObject* under) {
    // A null object, nothing under the touch, counts as off the button; isEnable plays no part
    // here.
    if (under != gameObject()) outUnPress_.Raise(this);
}

void ButtonHandler::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ButtonHandler>("ButtonHandler").Field("isEnable", &ButtonHandler::isEnable);
}

}  // namespace Hollwyke
