#include "devtools/DebugButtonDoubleComponent.h"

#include "devtools/DebugColours.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void DebugButtonDoubleComponent::Register(Engine::ComponentRegistry& registry) {
    using D = DebugButtonDoubleComponent;
    registry.Register<D>("DebugButtonDoubleComponent")
        .Reference("labelOneButton", &D::labelOneButton)
        .Reference("labelTwoButton", &D::labelTwoButton)
        .Reference("labelMiddle", &D::labelMiddle)
        .Reference("buttonSpriteOne", &D::buttonSpriteOne)
        .Reference("buttonSpriteTwo", &D::buttonSpriteTwo)
        .Reference("buttonHandlerOne", &D::buttonHandlerOne)
        .Reference("buttonHandlerTwo", &D::buttonHandlerTwo)
        .Reference("buttonForColorsOne", &D::buttonForColorsOne)
        .Reference("buttonForColorsTwo", &D::buttonForColorsTwo);
}

DebugButtonDoubleComponent& DebugButtonDoubleComponent::Setup(const std::string& textOne, const std::string& textTwo,
                                                              std::function<void()> one, std::function<void()> two,
                                                              std::function<void(Gui::Label*)> middle,
                                                              const Gui::Color& colour) {
    UI::WidgetExtensions::SetText(labelOneButton.Get(), textOne);
    UI::WidgetExtensions::SetText(labelTwoButton.Get(), textTwo);
    DebugColours::Apply(colour, buttonSpriteOne.Get(), buttonForColorsOne.Get());
    DebugColours::Apply(colour, buttonSpriteTwo.Get(), buttonForColorsTwo.Get());
    middle_ = std::move(middle);
    // Both buttons always drop their earlier handlers.
    clickOne_ = {};
    clickTwo_ = {};
    one_ = std::move(one);
    two_ = std::move(two);
    if (auto* b = buttonHandlerOne.Get(); b && one_) {
        clickOne_ = b->onClick.Add([this] {
            if (one_) one_();
            if (middle_) middle_(labelMiddle.Get());
        });
    }
    if (auto* b = buttonHandlerTwo.Get(); b && two_) {
        clickTwo_ = b->onClick.Add([this] {
            if (two_) two_();
            if (middle_) middle_(labelMiddle.Get());
        });
    }
    if (middle_) middle_(labelMiddle.Get());
    return *this;
}

}  // namespace Quillory
