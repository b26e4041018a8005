/*
 * Drives a debug entry with two buttons and a label between them that a callback keeps up to date.
 * Setup stores the callback and both actions, then connects the buttons; a click runs its side's
 * action and then the callback. Setup may be called again at any time, even from within an action.
 */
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
    one_ = std::move(one);
    two_ = std::move(two);
    // The actions must be stored before this point, because ClickOf checks them to decide whether
    // to connect.
    clickOne_ = ClickOf(buttonHandlerOne.Get(), false);
    clickTwo_ = ClickOf(buttonHandlerTwo.Get(), true);
    // Called once here so that the middle label has its text before the first click. The callback
    // is handed whatever the reference yields, so it has to cope with a null label.
    if (middle_) middle_(labelMiddle.Get());
    return *this;
}

Engine::Connection DebugButtonDoubleComponent::ClickOf(Gui::Button* button, bool second) {
    // The empty connection returned for a missing button or action replaces the one from an
    // earlier Setup.
    if (!button || !(second ? two_ : one_)) return {};
    // Captures only the side, so the action is looked up at click time.
    return button->onClick.Add([this, second] { Clicked(second); });
}

void DebugButtonDoubleComponent::Clicked(bool second) {
    // A copy: the action may set this entry up again.
    if (const auto run = second ? two_ : one_) run();
    // Runs after the action so that the label shows its result. If the action called Setup, this
    // is already the new callback.
    if (middle_) middle_(labelMiddle.Get());
}

}  // namespace Quillory
