/*
 * Derives a widget's rectangle from its whole-number size, pivot and transform. localCorners
 * places the rectangle by the pivot fractions, and world corners and hit tests build on it.
 * CurrentEdges reads the edges in the parent's space, and ApplyEdges writes edges back as position
 * and size, ending in SetDimensions, which tells listeners of a change.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace Gui {

void Widget::SetDimensions(int32_t w, int32_t h) {
    w = std::max<int32_t>(w, 2);
    h = std::max<int32_t>(h, 2);
    // Compared after the clamp, so asking for 0 on a side that is already 2 raises nothing. This
    // return also stops a handler that sets the same size from recursing.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    OnDimensionsChanged();
    onDimensionsChanged.Raise();
}

glm::vec2 Widget::pivotOffset() const {
    switch (pivot_) {
        case Pivot::TopLeft: return {0.0f, 1.0f};
        case Pivot::Top: return {0.5f, 1.0f};
        case Pivot::TopRight: return {1.0f, 1.0f};
        case Pivot::Left: return {0.0f, 0.5f};
        case Pivot::Center: return {0.5f, 0.5f};
        case Pivot::Right: return {1.0f, 0.5f};
        case Pivot::BottomLeft: return {0.0f, 0.0f};
        case Pivot::Bottom: return {0.5f, 0.0f};
        case Pivot::BottomRight: return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

float Widget::finalAlpha() const {
    float a = color_.a;
    // Starts at the widget's own object: alpha 0.5 under two panels of 0.5 gives 0.125.
    for (const Engine::Transform* t = transform(); t; t = t->parent()) {
        if (auto* p = t->gameObject()->GetComponent<Panel>()) a *= p->alpha();
    }
    return a;
}

std::array<glm::vec3, 4> Widget::localCorners() const {
    // A 100 by 50 widget with Pivot::TopLeft spans x 0 to 100 and y -50 to 0.
    const glm::vec2 po = pivotOffset();
    const float x0 = -po.x * static_cast<float>(width_);
    const float y0 = -po.y * static_cast<float>(height_);
    const float x1 = x0 + static_cast<float>(width_);
    const float y1 = y0 + static_cast<float>(height_);
    return {glm::vec3(x0, y0, 0), glm::vec3(x0, y1, 0), glm::vec3(x1, y1, 0), glm::vec3(x1, y0, 0)};
}

std::array<glm::vec3, 4> Widget::worldCorners() const {
    auto c = localCorners();
    for (auto& p : c) p = transform()->TransformPoint(p);
    return c;
}

bool Widget::ContainsWorldPoint(const glm::vec3& p) const {
    // Testing in local space covers rotated and scaled widgets. Depth is ignored, and the edges
    // count as inside.
    const glm::vec3 local = transform()->InverseTransformPoint(p);
    const auto c = localCorners();
    return local.x >= c[0].x && local.x <= c[2].x && local.y >= c[0].y && local.y <= c[2].y;
}

Panel* Widget::panel() const { return GetComponentInParent<Panel>(); }

void Widget::SetAnchor(Engine::Transform* target, int32_t left, int32_t bottom, int32_t right, int32_t top) {
    leftAnchor = {target, 0.0f, left};
    rightAnchor = {target, 1.0f, right};
    bottomAnchor = {target, 0.0f, bottom};
    topAnchor = {target, 1.0f, top};
    anchorsDirty_ = true;
}

void Widget::CurrentEdges(glm::vec2& mn, glm::vec2& mx) const {
    const glm::vec3 pos = transform()->localPosition();
    const glm::vec2 po = pivotOffset();
    mn = {pos.x - po.x * static_cast<float>(width_), pos.y - po.y * static_cast<float>(height_)};
    mx = mn + localSize();
}

void Widget::ApplyEdges(const glm::vec2& mn, const glm::vec2& mx) {
    glm::vec3 pos = transform()->localPosition();
    const glm::vec2 po = pivotOffset();
    // Only the size is rounded: edges 0 and 99.6 with a centred pivot give width 100 at x 49.8.
    // The position is set first, so size handlers see both.
    const int32_t w = static_cast<int32_t>(std::lround(mx.x - mn.x));
    const int32_t h = static_cast<int32_t>(std::lround(mx.y - mn.y));
    pos.x = mn.x + po.x * (mx.x - mn.x);
    pos.y = mn.y + po.y * (mx.y - mn.y);
    transform()->SetLocalPosition(pos);
    SetDimensions(w, h);
}

}  // namespace Gui
