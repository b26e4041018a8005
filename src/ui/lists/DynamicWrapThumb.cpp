/*
 * Lets the thumb be dragged directly: each move is limited to the track, applied to the thumb's
 * own transform and reported to the bar. The bar's isDragging flag stays set until release, which
 * keeps the bar from placing the thumb itself.
 */
#include "ui/lists/DynamicWrapThumb.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "ui/lists/DynamicWrapScrollBar.h"

namespace Quillory::UI {

void DynamicWrapThumb::OnDragDropMove(const glm::vec2& delta) {
    DynamicWrapScrollBar* bar = scrollBar.Get();
    if (bar) {
        if (!bar->canScroll) return;
        bar->isDragging = true;
    }
    glm::vec3 next = transform()->localPosition() + glm::vec3(delta, 0.0f);
    if (start && end) {
        // Sorting the ends allows either one to be the upper. With ends at 100 and -100, a y of
        // 130 becomes 100.
        const float lo = std::min(end->localPosition().y, start->localPosition().y);
        const float hi = std::max(end->localPosition().y, start->localPosition().y);
        next.y = std::clamp(next.y, lo, hi);
    }
    transform()->SetLocalPosition(next);
    if (bar) bar->OnScroll(next);
}

void DynamicWrapThumb::OnDragDropRelease(Engine::GameObject*) {
    if (DynamicWrapScrollBar* bar = scrollBar.Get()) bar->isDragging = false;
}

void DynamicWrapThumb::Update() {
    // Ends a drag that is still running when the application loses focus.
    if (!hasFocus_ && isDragging()) StopDragging();
}

void DynamicWrapThumb::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DynamicWrapThumb>("DynamicWrapThumb")
        .Reference("start", &DynamicWrapThumb::start)
        .Reference("end", &DynamicWrapThumb::end)
        .Reference("scrollBar", &DynamicWrapThumb::scrollBar);
}

}  // namespace Quillory::UI
