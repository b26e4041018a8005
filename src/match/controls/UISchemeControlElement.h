#pragma once
#include <string>
#include <vector>

#include "match/controls/UIDraggableElement.h"
#include "platform/ui/AnchoredRect.h"

namespace Quillory::UI {

// A draggable copy of a match control, named by its tag: "joystick", "ability", or "AutoRunValue"
// for one that cannot be picked.
class UISchemeControlElement : public UIDraggableElement {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string elementTag;
    std::vector<Engine::Ref<Gui::AnchoredRect>> rectsForUpdate;
};

}  // namespace Quillory::UI
