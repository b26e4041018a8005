/*
 * Holds one back registration for as long as the object lives, and disposes of it on destruction.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/BackHandler.h"

namespace Quillory::UI {

// A window's back registration: the back key presses the window's close button.
class HardwareBackHandler {
public:
    HardwareBackHandler(std::string context, Gui::Button* closeButton) : closeButton(closeButton), context(std::move(context)) {}
    ~HardwareBackHandler() { Unregister(); }
    // The registered callback captures this, so a copy would share a registration that still
    // points at the first object; deleting the copy operations also rules out moves.
    HardwareBackHandler(const HardwareBackHandler&) = delete;
    HardwareBackHandler& operator=(const HardwareBackHandler&) = delete;

    void Register();
    void Unregister();
    const std::shared_ptr<BackHandler>& Registration() const { return registration; }

private:
    void PressCloseButton();
    Engine::Ref<Gui::Button> closeButton;
    std::string context;
    std::shared_ptr<BackHandler> registration;
};

}  // namespace Quillory::UI
