/*
 * Scrolls content by shifting the transform and the panel's clip offset in opposite directions
 * through MoveRelative. Press and Drag feed the momentum, and LateUpdate then plays momentum and
 * spring on the unscaled clock until both have ended. ContentBounds and InnerView give the two
 * rectangles, in this object's space, from which ConstrainOffset finds how far the content is out
 * of place. A press cancels a running spring and momentum, unless it is refused because the
 * content fits.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace Gui {

namespace {
constexpr float kStopSpeed = 1.0f;     // units per second below which momentum ends
// Rate of the exponential approach, per second.
constexpr float kSpringStrength = 13.0f;
// Distance in units at which the spring snaps onto its target.
constexpr float kSpringDone = 0.5f;
}  // namespace

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

bool ScrollView::ContentBounds(glm::vec2& mn, glm::vec2& mx) const {
    mn = glm::vec2(1e30f);
    mx = glm::vec2(-1e30f);
    bool any = false;
    for (Widget* w : GetComponentsInChildren<Widget>()) {
        // Widgets on the scroll view's own object are not content.
        if (w->gameObject() == gameObject()) continue;
        for (const auto& c : w->worldCorners()) {
            const glm::vec2 l(transform()->InverseTransformPoint(c));
            mn = glm::min(mn, l);
            mx = glm::max(mx, l);
        }
        any = true;
    }
    // An empty view gets a zero-sized rectangle, so the shouldMove checks, which ignore the
    // result, see nothing to scroll.
    if (!any) mn = mx = glm::vec2(0.0f);
    return any;
}

void ScrollView::InnerView(glm::vec2& mn, glm::vec2& mx) const {
    const Panel* p = panel();
    if (!p) {
        mn = mx = glm::vec2(0.0f);
        return;
    }
    const glm::vec4 r = p->finalClipRegion();
    mn = {r.x - r.z * 0.5f, r.y - r.w * 0.5f};
    mx = {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    // The soft border is left out on both sides: a 200 wide region with a softness of 4 has an
    // inner width of 192.
    if (p->clipping() == Clipping::SoftClip) {
        mn += p->clipSoftness();
        mx -= p->clipSoftness();
    }
}

bool ScrollView::shouldMoveHorizontally() const {
    glm::vec2 cmn, cmx, vmn, vmx;
    ContentBounds(cmn, cmx);
    InnerView(vmn, vmx);
    // The tolerance keeps rounding errors from making content that just fits look scrollable.
    return (cmx.x - cmn.x) > (vmx.x - vmn.x) + 0.001f;
}
bool ScrollView::shouldMoveVertically() const {
    glm::vec2 cmn, cmx, vmn, vmx;
    ContentBounds(cmn, cmx);
    InnerView(vmn, vmx);
    return (cmx.y - cmn.y) > (vmx.y - vmn.y) + 0.001f;
}
bool ScrollView::shouldMove() const {
    switch (movement) {
        case Movement::Horizontal: return shouldMoveHorizontally();
        case Movement::Vertical: return shouldMoveVertically();
        default: return shouldMoveHorizontally() || shouldMoveVertically();
    }
}

glm::vec3 ScrollView::Constrain(const glm::vec3& v) const {
    switch (movement) {
        case Movement::Horizontal: return {v.x, 0.0f, 0.0f};
        case Movement::Vertical: return {0.0f, v.y, 0.0f};
        case Movement::Unrestricted: return {v.x, v.y, 0.0f};
        // Scales per axis; the default of (1, 0) lets just horizontal movement through.
        case Movement::Custom: return {v.x * customMovement.x, v.y * customMovement.y, 0.0f};
    }
    return v;
}

// The content's bounds are measured in this transform's own space, so they don't change here; the
// clip region moves by the negative amount instead. That is why an offset of view edge minus
// content edge brings the two edges together.
void ScrollView::MoveRelative(const glm::vec3& relative) {
    transform()->SetLocalPosition(transform()->localPosition() + relative);
    if (Panel* p = panel()) p->SetClipOffset(p->clipOffset() - glm::vec2(relative));
}

// How far the content must move (relative to the view) to cover the view, or, when it is smaller,
// to sit at the view's top and left edges.
glm::vec3 ScrollView::ConstrainOffset() const {
    glm::vec2 cmn, cmx, vmn, vmx;
    if (!ContentBounds(cmn, cmx)) return glm::vec3(0.0f);
    InnerView(vmn, vmx);
    glm::vec3 off(0.0f);
    if (cmx.x - cmn.x <= vmx.x - vmn.x) {
        off.x = vmn.x - cmn.x;
    } else if (cmn.x > vmn.x) {
        // Content 20..500 in a view 0..200 gives -20, after which the view starts at 20.
        off.x = vmn.x - cmn.x;
    } else if (cmx.x < vmx.x) {
        off.x = vmx.x - cmx.x;
    }
    // y grows upwards, so the maximum is the top edge; content that fits is aligned there.
    if (cmx.y - cmn.y <= vmx.y - vmn.y) {
        off.y = vmx.y - cmx.y;
    } else if (cmx.y < vmx.y) {
        off.y = vmx.y - cmx.y;
    } else if (cmn.y > vmn.y) {
        off.y = vmn.y - cmn.y;
    }
    return Constrain(off);
}

void ScrollView::ResetPosition() {
    glm::vec2 cmn, cmx, vmn, vmx;
    if (!ContentBounds(cmn, cmx)) return;
    InnerView(vmn, vmx);
    // Aligns with the start edges even when the content already covers the view, where
    // ConstrainOffset would give zero.
    MoveRelative(Constrain(glm::vec3(vmn.x - cmn.x, vmx.y - cmx.y, 0.0f)));
    momentum_ = glm::vec3(0.0f);
    springing_ = false;
}

void ScrollView::SetDragAmount(float x, float y) {
    glm::vec2 cmn, cmx, vmn, vmx;
    if (!ContentBounds(cmn, cmx)) return;
    InnerView(vmn, vmx);
    glm::vec3 off(0.0f);
    // The distance that can be scrolled. Content 500 wide in a view of 200 leaves 300, so x = 0.5
    // puts the view's left edge 150 units into the content.
    const glm::vec2 spare = (cmx - cmn) - (vmx - vmn);
    if (spare.x > 0.0f) off.x = vmn.x - spare.x * x - cmn.x;
    if (spare.y > 0.0f) off.y = vmx.y + spare.y * y - cmx.y;
    MoveRelative(Constrain(off));
    momentum_ = glm::vec3(0.0f);
    springing_ = false;
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const glm::vec3 off = ConstrainOffset();
    if (glm::length(off) <= 0.001f) return false;
    if (instant) {
        MoveRelative(off);
        momentum_ = glm::vec3(0.0f);
        springing_ = false;
    } else {
        // Records where the transform should come to rest; LateUpdate does the moving.
        springTarget_ = transform()->localPosition() + off;
        springing_ = true;
    }
    return true;
}

void ScrollView::Press(bool down) {
    if (down) {
        // A refused press leaves pressed_ false, so the drags and the release that follow it are
        // ignored too.
        if (disableDragIfFits && !shouldMove()) return;
        pressed_ = true;
        dragStarted_ = false;
        momentum_ = glm::vec3(0.0f);
        springing_ = false;
        return;
    }
    if (!pressed_) return;
    pressed_ = false;
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
    if (dragStarted_) onDragFinished.Raise();
    dragStarted_ = false;
    if (dragEffect == DragEffect::None) momentum_ = glm::vec3(0.0f);
    // Set even for a tap without a drag, so the next idle LateUpdate raises onStoppedMoving.
    moving_ = true;
}

void ScrollView::Drag(const glm::vec2& delta) {
    if (!pressed_) return;
    if (disableDragIfFits && !shouldMove()) return;
    if (!dragStarted_) {
        dragStarted_ = true;
        onDragStarted.Raise();
    }
    glm::vec3 d = Constrain(glm::vec3(delta, 0.0f));
    // Dragging past the edge moves at half speed, like a rubber band.
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && glm::length(ConstrainOffset()) > 0.001f)
        d *= 0.5f;
    MoveRelative(d);
    // The floor prevents division by zero and limits the speed computed from a very short frame.
    const float dt = std::max(Engine::Time::unscaledDeltaTime(), 1.0f / 240.0f);
    // Speed in units per second, unscaled at a momentumAmount of 35. Moving 10 units in 0.02 s
    // samples 500; blending by half takes the momentum from 0 to 250, then to 375 if the next
    // sample is the same.
    const glm::vec3 sample = d / dt * (momentumAmount / 35.0f);
    momentum_ = momentum_ + (sample - momentum_) * 0.5f;
    // Without the spring effect the content is held at the edge during the drag, and reaching past
    // it clears the momentum.
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
}

void ScrollView::Stopped() {
    if (!moving_) return;
    moving_ = false;
    onStoppedMoving.Raise();
}

void ScrollView::LateUpdate() {
    if (pressed_) return;
    const float dt = Engine::Time::unscaledDeltaTime();
    if (glm::length(momentum_) > kStopSpeed && dragEffect != DragEffect::None) {
        moving_ = true;
        MoveRelative(momentum_ * dt);
        // Exponential decay makes the slowdown independent of the frame rate: at a strength of 9,
        // about 41% of the speed is left after 0.1 s.
        momentum_ *= std::exp(-dampenStrength * dt);
        if (glm::length(momentum_) <= kStopSpeed) momentum_ = glm::vec3(0.0f);
        onMomentumMove.Raise();
        // Once momentum has carried the content past an edge, the spring takes over, starting in
        // this same frame.
        if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring && !springing_ &&
            glm::length(ConstrainOffset()) > 0.001f) {
            momentum_ = glm::vec3(0.0f);
            RestrictWithinBounds(false);
        }
    } else {
        momentum_ = glm::vec3(0.0f);
    }
    if (springing_) {
        moving_ = true;
        const glm::vec3 pos = transform()->localPosition();
        const glm::vec3 rest = springTarget_ - pos;
        if (glm::length(rest) <= kSpringDone) {
            MoveRelative(rest);
            springing_ = false;
        } else {
            // Covers a share of the remaining distance, about 48% in a frame of 0.05 s. It would
            // never quite arrive, hence the snap above.
            MoveRelative(rest * (1.0f - std::exp(-kSpringStrength * dt)));
        }
    }
    if (!springing_ && glm::length(momentum_) <= kStopSpeed) Stopped();
}

}  // namespace Gui
