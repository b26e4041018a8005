#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Engine {
class Transform;
}

namespace Gui {

// Lays its children out on Reposition (at once, or in the next update when repositionNow is set)
// and then raises onReposition; the kind of layout is the subclass's.
class LayoutGroup : public Engine::Behaviour {
public:
    bool hideInactive = true;
    bool repositionNow = false;
    Engine::Event<> onReposition;

    void Reposition();
    void Update() override {
        if (repositionNow) Reposition();
    }

protected:
    // Places the children that take part (the active ones, unless hideInactive is off), in order.
    virtual void Arrange(const std::vector<Engine::Transform*>& items) = 0;
};

}  // namespace Gui
