#pragma once
#include <glm/glm.hpp>

namespace Gui {

// What the interface camera tells the object a touch hits. Positions and deltas are in interface
// (world) units.
class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(const glm::vec2& /*delta*/) {}
    virtual void OnHover(bool /*over*/) {}
    // True when this receiver consumes drags itself; otherwise drags go to the enclosing scroll view.
    virtual bool HandlesDrag() const { return false; }
    // False for a receiver that only listens to the touches its object's other receivers catch:
    // it does not make an object a touch target by itself.
    virtual bool CatchesTouches() const { return true; }
};

}  // namespace Gui
