#include "devtools/DebugButtonComponent.h"

#include "devtools/DebugColours.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void DebugButtonComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugButtonComponent>("DebugButtonComponent")
        .Reference("label", &DebugButtonComponent::label)
        .Reference("backgroundSprite", &DebugButtonComponent::backgroundSprite)
        .Reference("buttonHandler", &DebugButtonComponent::buttonHandler)
        .Reference("buttonForColors", &DebugButtonComponent::buttonForColors);
}

DebugButtonComponent& DebugButtonComponent::Setup(const std::string& text, std::function<void()> action,
                                                  const Gui::Color& colour) {
    UI::WidgetExtensions::SetText(label.Get(), text);
    DebugColours::Apply(colour, backgroundSprite.Get(), buttonForColors.Get());
    auto* button = buttonHandler.Get();
    if (!button) return *this;
    action_ = std::move(action);
    if (action_) click_ = button->onClick.Add([this] { if (action_) action_(); });
    return *this;
}

}  // namespace Quillory
