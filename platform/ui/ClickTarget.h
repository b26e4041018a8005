#pragma once
#include <string_view>

namespace Gui {

// A component that a button's serialised click list can call by method name.
class ClickTarget {
public:
    virtual ~ClickTarget() = default;
    // True when the method is one of this component's click entries (and it ran).
    virtual bool InvokeClick(std::string_view method) = 0;
};

}  // namespace Gui
