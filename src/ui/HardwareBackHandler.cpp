/*
 * Ties a window's close button to BackSystem: the callback registered under the context name
 * clicks the button if it can be used at that moment.
 */
#include "ui/HardwareBackHandler.h"

#include "core/settings/Defs.h"
#include "platform/engine/Debug.h"
#include "ui/BackSystem.h"

namespace Quillory::UI {

void HardwareBackHandler::Register() {
    if (!closeButton || context.empty()) {
        if (Core::Defs::IsVerboseLogging) Engine::Debug::LogError("Button close or context is null or empty!");
        return;
    }
    // Disposes of the earlier registration first, so a repeated Register does not leave two
    // behind.
    Unregister();
    registration = BackSystem::Instance()->Register([this] { PressCloseButton(); }, context);
}

void HardwareBackHandler::Unregister() {
    if (registration) {
        registration->Dispose();
        registration.reset();
    }
}

void HardwareBackHandler::PressCloseButton() {
    Gui::Button* b = closeButton.Get();
    if (b && b->isActiveAndEnabled() && b->state() != Gui::Button::State::Disabled) b->Click();
}

}  // namespace Quillory::UI
