#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/ui/TouchReceiver.h"

namespace Gui {

class Panel;

// Moves its children (the content) under the clip region of the panel on the same object, by
// drag, momentum and spring-back on the frame clock. Moving the content shifts the transform by d
// and the panel's clip offset by -d, so the visible area stays put on screen.
class ScrollView : public Engine::Behaviour, public TouchReceiver {
public:
    enum class Movement : int32_t { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3 };
    enum class DragEffect : int32_t { None = 0, Momentum = 1, MomentumAndSpring = 2 };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35.0f;
    float dampenStrength = 9.0f;
    glm::vec2 customMovement{1.0f, 0.0f};

    Panel* panel() const;
    bool isDragging() const { return pressed_ && dragStarted_; }
    bool isPressed() const { return pressed_; }
    glm::vec3 currentMomentum() const { return momentum_; }
    void SetCurrentMomentum(const glm::vec3& m) { momentum_ = m; }
    bool isSpringing() const { return springing_; }

    // Content rectangle (min, max) in this object's space, from the active widgets below it.
    bool ContentBounds(glm::vec2& mn, glm::vec2& mx) const;
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;
    bool shouldMove() const;

    void MoveRelative(const glm::vec3& relative);
    // Content back to its start: top edge (vertical) or left edge (horizontal) at the view's edge.
    void ResetPosition();
    // Places the content across the range it can scroll: 0 at its top (left) edge, 1 at its bottom
    // (right) edge, per axis; an axis whose content fits stays.
    void SetDragAmount(float x, float y);
    // Brings content that left the view back: at once, or by spring.
    bool RestrictWithinBounds(bool instant);
    void DisableSpring() { springing_ = false; }

    void Press(bool pressed);
    // A drag by a delta in this object's units.
    void Drag(const glm::vec2& delta);

    Engine::Event<> onDragStarted;
    Engine::Event<> onDragFinished;
    Engine::Event<> onMomentumMove;
    Engine::Event<> onStoppedMoving;

    void OnPress(bool down) override { Press(down); }
    void OnDrag(const glm::vec2& delta) override { Drag(delta); }
    bool HandlesDrag() const override { return true; }
    void LateUpdate() override;

private:
    glm::vec3 Constrain(const glm::vec3& v) const;
    glm::vec3 ConstrainOffset() const;
    void InnerView(glm::vec2& mn, glm::vec2& mx) const;
    void Stopped();

    bool pressed_ = false;
    bool dragStarted_ = false;
    bool moving_ = false;
    glm::vec3 momentum_{0.0f};
    bool springing_ = false;
    glm::vec3 springTarget_{0.0f};
};

}  // namespace Gui
