#pragma once
#include "match/controls/UIDraggableElement.h"

namespace Quillory::UI {

// The joystick's draggable mock-up, with no behaviour of its own.
class UISchemeJoyStickElement : public UIDraggableElement {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::UI
