/*
 * Keeps a thumb's position and a grid's scroll offset in step, in both directions. LateUpdate
 * measures the content and, unless a drag is under way, places the thumb from the panel's clip
 * offset. A drag runs the other way: thumb position to fraction of the track to grid offset. The
 * isDragging flag picks the direction, and DynamicWrapThumb writes it too. LateUpdate does nothing
 * until Init has supplied a grid.
 */
#include "ui/lists/DynamicWrapScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::UI {

void DynamicWrapScrollBar::Init(GridAccess grid) {
    grid_ = std::move(grid);
    // Replaces whatever panel was bound before with the one on the scroll view's own object, or
    // with none.
    panel = grid_.scrollView ? grid_.scrollView->gameObject()->GetComponent<Gui::Panel>() : nullptr;
    if (thumb) thumb->SetPosition(ComputeThumbPosition());
    SetLimits();
}

void DynamicWrapScrollBar::SetLimits() {
    if (moverHandler) moverHandler->SetBounds(end.Get(), start.Get());
}

// The fourth component of the clip region is its height. Without a panel the height is 0, so
// content of any positive length counts as scrollable.
float DynamicWrapScrollBar::ViewHeight() const { return panel ? panel->baseClipRegion().w : 0.0f; }

glm::vec3 DynamicWrapScrollBar::ComputeThumbPosition() {
    value_ = 0.0f;
    if (grid_ && panel) {
        const float h = ViewHeight();
        const float free = contentLength - h;
        // Content no longer than the view has no free length: the thumb rests at the start.
        if (free > 0.0f) {
            const glm::vec4 base = panel->baseClipRegion();
            const float inset = h * 0.5f - base.y * 0.5f -
                                (std::abs(panel->topAnchor.relative) - std::abs(panel->bottomAnchor.relative)) -
                                panel->clipSoftness().y;
            // The inset is the clip offset at which the list is at its start. With a view of 400,
            // content of 1000, an inset of 200 and a clip offset of -500, the value is (500 - 200)
            // / 600 = 0.5.
            value_ = std::clamp(std::abs(panel->clipOffset().y) - inset, 0.0f, free) / free;
        }
    }
    const glm::vec3 a = start ? start->position() : glm::vec3(0.0f);
    const glm::vec3 b = end ? end->position() : a;
    return glm::mix(a, b, value_);
}

void DynamicWrapScrollBar::OnScroll(const glm::vec3& thumbPosition) {
    if (!start || !end) return;
    const float track = glm::distance(start->localPosition(), end->localPosition());
    // The fraction is not clamped here, so callers must keep the thumb between the ends. On a
    // track of 300, a thumb 75 from the start gives 0.25, and a free length of 600 then scrolls to
    // 150.
    value_ = track > 0.0f ? glm::distance(start->localPosition(), thumbPosition) / track : 0.0f;
    const float free = contentLength - ViewHeight();
    if (grid_ && free > 0.0f) grid_.scrollFromStart(free * value_);
}

void DynamicWrapScrollBar::OnEnable() {
    SetLimits();
    if (DynamicMoverHandler* h = moverHandler.Get()) {
        moveToken_ = h->OnDragMove.Add([this](glm::vec2 d) { OnMoverDrag(d); }).Detach();
        endToken_ = h->OnDragEnd.Add([this] { isDragging = false; }).Detach();
        // Remembers which handler holds the tokens, so that OnDisable removes them from that one
        // even if moverHandler has been reassigned since.
        subscribed_ = h;
    }
}

void DynamicWrapScrollBar::OnDisable() {
    if (DynamicMoverHandler* h = subscribed_.Get()) {
        h->OnDragMove.Remove(moveToken_);
        h->OnDragEnd.Remove(endToken_);
    }
    subscribed_ = nullptr;
}

void DynamicWrapScrollBar::OnMoverDrag(glm::vec2 delta) {
    if (!canScroll || !thumb || !moverHandler) return;
    // Set before the grid scrolls, so that LateUpdate does not move the thumb back while it is
    // held.
    isDragging = true;
    const glm::vec3 next = moverHandler->ClampPosition(thumb->localPosition() + glm::vec3(delta, 0.0f));
    thumb->SetLocalPosition(next);
    OnScroll(next);
}

void DynamicWrapScrollBar::LateUpdate() {
    if (!grid_) return;
    contentLength = static_cast<float>(grid_.contentCount()) * grid_.itemSize();
    canScroll = ViewHeight() < contentLength;
    if (!isDragging && thumb) thumb->SetPosition(ComputeThumbPosition());
}

void DynamicWrapScrollBar::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DynamicWrapScrollBar>("DynamicWrapScrollBar")
        .Reference("start", &DynamicWrapScrollBar::start)
        .Reference("end", &DynamicWrapScrollBar::end)
        .Reference("thumb", &DynamicWrapScrollBar::thumb)
        .Field("contentLength", &DynamicWrapScrollBar::contentLength)
        .Field("isDragging", &DynamicWrapScrollBar::isDragging)
        .Field("canScroll", &DynamicWrapScrollBar::canScroll)
        .Reference("moverHandler", &DynamicWrapScrollBar::moverHandler)
        .Reference("panel", &DynamicWrapScrollBar::panel);
}

}  // namespace Quillory::UI
