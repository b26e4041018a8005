#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchReceiver.h"

namespace Gui {

// An item the player drags; dropped on a container it moves there, elsewhere it returns.
class DragDropItem : public Engine::Behaviour, public TouchReceiver {
public:
    bool isDragging() const { return dragging_; }
    void OnPress(bool down) override;
    void OnDrag(const glm::vec2& delta) override;
    bool HandlesDrag() const override { return true; }
    // Ends a drag under way as if the item were dropped on the hovered object.
    void StopDragging();

protected:
    virtual void OnDragDropStart() {}
    // Each drag step; by default the item follows the finger.
    virtual void OnDragDropMove(const glm::vec2& delta);
    virtual void OnDragDropRelease(Engine::GameObject* surface);

private:
    bool dragging_ = false;
    Engine::Ref<Engine::Transform> startParent_;
    glm::vec3 startPosition_{0.0f};
};

}  // namespace Gui
