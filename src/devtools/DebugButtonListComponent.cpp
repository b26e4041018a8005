#include "devtools/DebugButtonListComponent.h"

#include "devtools/DebugColours.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void DebugButtonListComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugButtonListComponent>("DebugButtonListComponent")
        .Reference("label", &DebugButtonListComponent::label)
        .Reference("arrowLabel", &DebugButtonListComponent::arrowLabel)
        .Reference("backgroundSprite", &DebugButtonListComponent::backgroundSprite)
        .Reference("buttonHandler", &DebugButtonListComponent::buttonHandler)
        .Reference("buttonForColors", &DebugButtonListComponent::buttonForColors);
}

void DebugButtonListComponent::SetOpen(bool open) {
    open_ = open;
    UI::WidgetExtensions::SetText(arrowLabel.Get(), open ? "<" : ">");
}

DebugButtonListComponent& DebugButtonListComponent::Setup(const std::string& text, std::function<void(bool)> onOpen,
                                                          DebugButtonListEntry* entry, const Gui::Color& colour) {
    entry_ = entry;
    UI::WidgetExtensions::SetText(label.Get(), text);
    DebugColours::Apply(colour, backgroundSprite.Get(), buttonForColors.Get());
    SetOpen(entry_ && entry_->isOpen);
    onOpen_ = std::move(onOpen);
    auto* button = buttonHandler.Get();
    if (button && onOpen_) {
        click_ = button->onClick.Add([this] {
            SetOpen(!open_);
            if (entry_) entry_->isOpen = !entry_->isOpen;
            if (onOpen_) onOpen_(entry_ ? entry_->isOpen : open_);
        });
    }
    return *this;
}

}  // namespace Quillory
