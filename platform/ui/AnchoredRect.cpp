/*
 * Places a rectangle by the edges of other objects. UpdateAnchors reads the current edges, lets
 * SolveAxis replace the anchored ones on each axis, and hands the result to ApplyEdges; the
 * subclass supplies the edges and the space they are measured in. OnEnable, Start and Update
 * differ just in which AnchorUpdate mode makes them trigger it.
 */
#include "platform/ui/AnchoredRect.h"

#include "platform/engine/GameObject.h"

namespace Gui {

namespace {
// The target's rectangle (min, max) in the given space: an anchored rectangle's corners, or a point.
void TargetRect(Engine::Transform* target, const Engine::Transform* space, glm::vec2& mn, glm::vec2& mx) {
    std::array<glm::vec3, 4> corners;
    if (auto* r = target->gameObject()->GetComponent<AnchoredRect>()) {
        corners = r->worldCorners();
    } else {
        const glm::vec3 at = target->position();
        // A plain transform counts as a rectangle of no size, so `relative` has no effect on it.
        corners = {at, at, at, at};
    }
    mn = glm::vec2(1e30f);
    mx = glm::vec2(-1e30f);
    for (const auto& c : corners) {
        // Corners are converted before taking min and max, because a rotated space changes which
        // corner is outermost. Without a space they stay in world units.
        const glm::vec3 l = space ? space->InverseTransformPoint(c) : c;
        mn = glm::min(mn, glm::vec2(l));
        mx = glm::max(mx, glm::vec2(l));
    }
}

float Edge(const AnchorPoint& a, const Engine::Transform* space, int axis) {
    glm::vec2 mn, mx;
    TargetRect(a.target.Get(), space, mn, mx);
    // With target edges at 100 and 300, relative 0.5 and absolute -10 give 190.
    return mn[axis] + (mx[axis] - mn[axis]) * a.relative + static_cast<float>(a.absolute);
}

// One axis: both sides set both edges; one side moves the rectangle by keeping its size.
void SolveAxis(const AnchorPoint& lo, const AnchorPoint& hi, const Engine::Transform* space, int axis, float& mn,
               float& mx) {
    // Taken before either edge is overwritten, since the one-sided cases need the old size.
    const float size = mx - mn;
    if (lo.IsSet() && hi.IsSet()) {
        mn = Edge(lo, space, axis);
        mx = Edge(hi, space, axis);
    } else if (lo.IsSet()) {
        mn = Edge(lo, space, axis);
        mx = mn + size;
    } else if (hi.IsSet()) {
        mx = Edge(hi, space, axis);
        mn = mx - size;
    }
}
}  // namespace

void AnchoredRect::UpdateAnchors() {
    anchorsDirty_ = false;
    if (!isAnchored()) return;
    glm::vec2 mn, mx;
    CurrentEdges(mn, mx);
    const Engine::Transform* space = AnchorSpace();
    SolveAxis(leftAnchor, rightAnchor, space, 0, mn.x, mx.x);
    SolveAxis(bottomAnchor, topAnchor, space, 1, mn.y, mx.y);
    ApplyEdges(mn, mx);
}

void AnchoredRect::OnEnable() {
    if (updateAnchors == AnchorUpdate::OnEnable) UpdateAnchors();
}
void AnchoredRect::Start() {
    if (updateAnchors == AnchorUpdate::OnStart) UpdateAnchors();
}
void AnchoredRect::Update() {
    // A pending ResetAnchors forces one pass here in the other modes too.
    if (updateAnchors == AnchorUpdate::OnUpdate || anchorsDirty_) {
        if (isAnchored()) UpdateAnchors();
    }
}

}  // namespace Gui
