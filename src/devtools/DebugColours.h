#pragma once
#include "platform/ui/Color.h"

namespace Gui {
class Button;
class Sprite;
}  // namespace Gui

namespace Quillory {

// The colouring every debug window entry shares.
class DebugColours {
public:
    // All 0: keep the widget's own colour.
    static bool IsKeep(const Gui::Color& c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }
    // 0.3 darker in red, green and blue, not below 0.
    static Gui::Color PressedOf(const Gui::Color& c);
    // Unless `colour` keeps: the background takes it, the button's default and hover colours too,
    // and its pressed colour the darker one.
    static void Apply(const Gui::Color& colour, Gui::Sprite* background, Gui::Button* buttonForColors);
};

}  // namespace Quillory
