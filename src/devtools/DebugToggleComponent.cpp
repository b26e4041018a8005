#include "devtools/DebugToggleComponent.h"

#include "devtools/DebugColours.h"
#include "devtools/DebugToggleEntry.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void DebugToggleComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugToggleComponent>("DebugToggleComponent")
        .Reference("label", &DebugToggleComponent::label)
        .Reference("backgroundSprite", &DebugToggleComponent::backgroundSprite)
        .Reference("checkObject", &DebugToggleComponent::checkObject)
        .Reference("buttonHandler", &DebugToggleComponent::buttonHandler)
        .Reference("buttonForColors", &DebugToggleComponent::buttonForColors);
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
    UI::WidgetExtensions::SetText(label.Get(), on ? onText_ : offText_);
    DebugColours::Apply(on ? onColour_ : offColour_, backgroundSprite.Get(), buttonForColors.Get());
    if (auto* b = buttonHandler.Get()) {
        current_ = on ? onAction_ : offAction_;
        // One subscription that runs the current action: a click's own Setup must not remove the
        // handler that is running.
        if (current_ && !click_.Connected()) click_ = b->onClick.Add([this] { Click(); });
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
