#include "platform/ui/Widget.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"

namespace Gui {

void Widget::SetDimensions(int32_t w, int32_t h) {
    w = std::max<int32_t>(w, 2);
    h = std::max<int32_t>(h, 2);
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
    for (const Engine::Transform* t = transform(); t; t = t->parent()) {
        if (auto* p = t->gameObject()->GetComponent<Panel>()) a *= p->alpha();
    }
    return a;
}

std::array<glm::vec3, 4> Widget::localCorners() const {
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

namespace {
// The target's rectangle (min, max) in the given space: a widget's rectangle, a panel's view, or a point.
void TargetRect(Engine::Transform* target, const Engine::Transform* space, glm::vec2& mn, glm::vec2& mx) {
    std::array<glm::vec3, 4> corners;
    if (auto* w = target->gameObject()->GetComponent<Widget>()) {
        corners = w->worldCorners();
    } else if (auto* p = target->gameObject()->GetComponent<Panel>()) {
        corners = p->worldCorners();
    } else {
        const glm::vec3 at = target->position();
        corners = {at, at, at, at};
    }
    mn = glm::vec2(1e30f);
    mx = glm::vec2(-1e30f);
    for (const auto& c : corners) {
        const glm::vec3 l = space ? space->InverseTransformPoint(c) : c;
        mn = glm::min(mn, glm::vec2(l));
        mx = glm::max(mx, glm::vec2(l));
    }
}
}  // namespace

void Widget::UpdateAnchors() {
    anchorsDirty_ = false;
    if (!isAnchored()) return;
    Engine::Transform* parent = transform()->parent();
    glm::vec3 pos = transform()->localPosition();
    const glm::vec2 po = pivotOffset();
    int32_t w = width_, h = height_;
    auto edge = [&](const AnchorPoint& a, bool horizontal) {
        glm::vec2 mn, mx;
        TargetRect(a.target.Get(), parent, mn, mx);
        const float lo = horizontal ? mn.x : mn.y;
        const float hi = horizontal ? mx.x : mx.y;
        return lo + (hi - lo) * a.relative + static_cast<float>(a.absolute);
    };
    if (leftAnchor.IsSet() && rightAnchor.IsSet()) {
        const float l = edge(leftAnchor, true), r = edge(rightAnchor, true);
        w = static_cast<int32_t>(std::lround(r - l));
        pos.x = l + po.x * (r - l);
    }
    if (bottomAnchor.IsSet() && topAnchor.IsSet()) {
        const float b = edge(bottomAnchor, false), t = edge(topAnchor, false);
        h = static_cast<int32_t>(std::lround(t - b));
        pos.y = b + po.y * (t - b);
    }
    transform()->SetLocalPosition(pos);
    SetDimensions(w, h);
}

void Widget::OnEnable() {
    if (updateAnchors == AnchorUpdate::OnEnable) UpdateAnchors();
}
void Widget::Start() {
    if (updateAnchors == AnchorUpdate::OnStart) UpdateAnchors();
}
void Widget::Update() {
    if (updateAnchors == AnchorUpdate::OnUpdate || anchorsDirty_) {
        if (isAnchored()) UpdateAnchors();
    }
}

}  // namespace Gui
