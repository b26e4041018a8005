/*
 * Tints a background sprite and a button's state colours from one colour, leaving both untouched
 * for the keep colour.
 */
#include "devtools/DebugColours.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace Quillory {

// Alpha stays as it is: (0.5, 0.2, 1.0, 1.0) gives (0.2, 0, 0.7, 1.0).
Gui::Color DebugColours::PressedOf(const Gui::Color& c) {
    return {std::max(0.0f, c.r - 0.3f), std::max(0.0f, c.g - 0.3f), std::max(0.0f, c.b - 0.3f), c.a};
}

void DebugColours::Apply(const Gui::Color& colour, Gui::Sprite* background, Gui::Button* buttonForColors) {
    if (IsKeep(colour)) return;
    if (background) background->SetColor(colour);
    if (buttonForColors) {
        buttonForColors->defaultColor = colour;
        buttonForColors->hover = colour;
        buttonForColors->pressed = PressedOf(colour);
    }
}

}  // namespace Quillory
