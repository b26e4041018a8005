#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Gui {

// A spot that accepts dropped items: they become its children.
class DragDropContainer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> reparentTarget;  // this object when empty
};

}  // namespace Gui
