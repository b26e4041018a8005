#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/ui/Widget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A tool: switches every-frame anchor updates below its object to the wanted mode.
class AnchorUpdateEraser : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Gui::AnchorUpdate whantedAnchorUpdate = Gui::AnchorUpdate::OnEnable;

    // Returns the number of rectangles changed.
    int32_t DoShit();
};

}  // namespace Quillory::UI
