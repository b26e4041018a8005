#pragma once
#include "platform/engine/Event.h"

namespace Gui {
class Widget;
}

namespace Quillory::UI {

// What a carousel page window needs of its page content: the event raised with the page's frame
// widget once the page is set up.
class SlideContentSource {
public:
    virtual ~SlideContentSource() = default;
    Engine::Event<Gui::Widget*> ContentSetUpForSlide;
};

}  // namespace Quillory::UI
