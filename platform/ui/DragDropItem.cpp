/*
 * Lets an item follow the finger and settles it on release. The first OnDrag remembers the parent
 * and local position, and later steps move the item. Both OnPress(false) and StopDragging end the
 * drag through OnDragDropRelease, which either reparents the item to a container or restores what
 * was remembered.
 */
#include "platform/ui/DragDropItem.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/DragDropContainer.h"
#include "platform/ui/UICamera.h"

namespace Gui {

void DragDropItem::OnPress(bool down) {
    if (down) return;
    // A press released without any drag step leaves the item untouched.
    if (!dragging_) return;
    // Cleared before the release hook, so a StopDragging call from there does nothing.
    dragging_ = false;
    // The surface under the item's centre, ignoring the item itself.
    Engine::GameObject* surface = nullptr;
    if (UICamera* cam = UICamera::Current()) {
        gameObject()->SetActive(false);
        surface = cam->Raycast(cam->WorldToScreen(transform()->position()));
        gameObject()->SetActive(true);
    }
    OnDragDropRelease(surface);
}

void DragDropItem::OnDrag(const glm::vec2& delta) {
    if (!dragging_) {
        dragging_ = true;
        startParent_ = transform()->parent();
        startPosition_ = transform()->localPosition();
        OnDragDropStart();
    }
    OnDragDropMove(delta);
}

void DragDropItem::OnDragDropMove(const glm::vec2& delta) {
    transform()->SetPosition(transform()->position() + glm::vec3(delta, 0.0f));
}

void DragDropItem::StopDragging() {
    if (!dragging_) return;
    dragging_ = false;
    OnDragDropRelease(UICamera::hoveredObject());
}

void DragDropItem::OnDragDropRelease(Engine::GameObject* surface) {
    DragDropContainer* container = surface ? surface->GetComponentInParent<DragDropContainer>() : nullptr;
    if (container) {
        Engine::Transform* target = container->reparentTarget ? container->reparentTarget.Get() : container->transform();
        transform()->SetParent(target, true);
        return;
    }
    // Parent first: the saved position is local to that parent.
    transform()->SetParent(startParent_.Get(), false);
    transform()->SetLocalPosition(startPosition_);
}

}  // namespace Gui
