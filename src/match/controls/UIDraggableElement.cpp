/*
 * Moves an element with the drag while holding it inside a border widget. A press shows the
 * direction helper and then raises an event shared through the current world's statics; enabling
 * hides the helper again. Each move sets the local position first and clamps it afterwards.
 */
#include "match/controls/UIDraggableElement.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

Engine::Event<UIDraggableElement*>& UIDraggableElement::Pressed() {
    return Engine::World::Current().Statics<UIDraggableElement>().Pressed;
}

void UIDraggableElement::OnPress(bool down) {
    Gui::DragDropItem::OnPress(down);
    if (!down) return;
    if (auto* helper = directionHelper.Get()) helper->SetActive(true);
    Pressed().Raise(this);
}

void UIDraggableElement::OnEnable() {
    if (auto* helper = directionHelper.Get()) helper->SetActive(false);
}

void UIDraggableElement::OnDragDropMove(const glm::vec2& delta) {
    Engine::Transform* t = transform();
    Engine::Transform* parent = t->parent();
    // The delta is added in world space and then converted, because SetLocalPosition expects
    // parent coordinates; without a parent the two spaces coincide.
    glm::vec3 local = parent ? parent->InverseTransformPoint(t->position() + glm::vec3(delta, 0.0f))
                             : t->position() + glm::vec3(delta, 0.0f);
    t->SetLocalPosition(local);
    ClampToBorder();
}

void UIDraggableElement::ClampToBorder() {
    Gui::Widget* own = widget.Get();
    Gui::Widget* border = widgetBorder.Get();
    if (!own || !border) return;
    const float w = static_cast<float>(own->width() / 2);  // half sizes rounded down
    const float h = static_cast<float>(own->height() / 2);
    const float b = static_cast<float>(border->width());
    const float c = static_cast<float>(border->height());
    const glm::vec3 o = includeOffset ? border->transform()->localPosition() : glm::vec3(0.0f);
    glm::vec3 p = transform()->localPosition();
    // Upper bound first, so a border narrower than the element pins it to the lower edge.
    p.x = std::max(std::min(p.x, o.x + b / 2 - w), o.x + w - b / 2);
    // With o.y = 0, a border 100 high and an element 40 high, h is 20 and the centre stays within
    // -30 to 30.
    p.y = std::max(std::min(p.y, o.y + c / 2 - h), o.y + h - c / 2);
    transform()->SetLocalPosition(p);
}

}  // namespace Quillory::UI
