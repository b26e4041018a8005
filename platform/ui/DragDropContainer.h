#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Gui {

// A spot that accepts dropped items: they become its children.
class DragDropContainer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> reparentTarget;  // this object when empty
};

}  // namespace Gui
