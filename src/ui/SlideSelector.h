#pragma once
#include "platform/engine/Event.h"

namespace Gui {
class Widget;
}

namespace Quillory::UI {

// What a carousel page window needs of the carousel's centring: the selected page frame and a
// selection event. The carousel's centring component implements it.
class SlideSelector {
public:
    virtual ~SlideSelector() = default;
    virtual Gui::Widget* SelectedWidget() const = 0;
    Engine::Event<> onSelect;
};

}  // namespace Quillory::UI
