#pragma once
#include <functional>
#include <string>

#include "platform/ui/Color.h"

namespace Quillory {

// The parameters of one toggle of a debug window; its component reads the on flag from it.
struct DebugToggleEntry {
    std::string offText;
    std::string onText;
    std::function<void()> offAction;
    std::function<void()> onAction;
    bool isOn = false;
    // All 0: keep the widget's own colour.
    Gui::Color offColour{0, 0, 0, 0};
    Gui::Color onColour{0, 0, 0, 0};
};

}  // namespace Quillory
