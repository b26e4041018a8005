/*
 * Fills in a debug entry's text and colours, and routes its relay button's clicks to the virtual
 * OnClicked.
 */
#include "devtools/DebugButtonBase.h"

#include "devtools/DebugColours.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/WidgetExtensions.h"

namespace Quillory {

void DebugButtonBase::Show(const std::string& text, const Gui::Color& colour) {
    UI::WidgetExtensions::SetText(label.Get(), text);
    DebugColours::Apply(colour, backgroundSprite.Get(), buttonForColors.Get());
}

bool DebugButtonBase::ListenForClicks() {
    auto* button = buttonHandler.Get();
    if (!button) return false;
    // The handler captures this entry, and click_ holds its connection, overwritten on each call.
    click_ = button->onClick.Add([this] { OnClicked(); });
    return true;
}

}  // namespace Quillory
