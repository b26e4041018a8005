#include "devtools/DebugToggleComponent.h"

#include "devtools/DebugToggleEntry.h"
#include "platform/engine/GameObject.h"

namespace Quillory {

void DebugToggleComponent::Register(Engine::ComponentRegistry& registry) {
    RegisterButton<DebugToggleComponent>(registry, "DebugToggleComponent")
        .Reference("checkObject", &DebugToggleComponent::checkObject);
}

DebugToggleComponent& DebugToggleComponent::Setup(const std::string& offText, const std::string& onText,
                                                  std::function<void()> offAction, std::function<void()> onAction,
                                                  DebugToggleEntry* entry, const Gui::Color& offColour,
                                                  const Gui::Color& onColour) {
    entry_ = entry;
    offText_ = offText;
    onText_ = onText;
    offAction_ = std::move(offAction);
    onAction_ = std::move(onAction);
    offColour_ = offColour;
    onColour_ = onColour;
    const bool on = entry_ && entry_->isOn;
    Show(on ? onText_ : offText_, on ? onColour_ : offColour_);
    if (buttonHandler) {
        current_ = on ? onAction_ : offAction_;
        // One subscription that runs the current action: a click's own Setup must not remove the
        // handler that is running.
        if (current_ && !Connected()) ListenForClicks();
    }
    if (auto* check = checkObject.Get()) check->SetActive(on);
    return *this;
}

void DebugToggleComponent::Click() {
    if (entry_) entry_->isOn = !entry_->isOn;
    // The action of the state before the click; Setup below replaces it.
    const auto action = current_;
    if (action) action();
    Setup(offText_, onText_, offAction_, onAction_, entry_, offColour_, onColour_);
}

}  // namespace Quillory
