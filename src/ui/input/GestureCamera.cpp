/*
 * Drives a camera rig from drag, pinch and rotate gestures and from requested smooth transitions.
 * LateUpdate handles zoom, movement, yaw and pitch in that order. For zoom and yaw an active
 * transition shuts out the gesture, whereas movement can apply both in one frame. Zoom is the
 * camera's local height, and SetZoomValue also tilts the pivot to match it. The world's statics
 * hold the rig that awoke last, which the static zoom functions act on.
 */
#include "ui/input/GestureCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/UICamera.h"

namespace Quillory::UI {

namespace {
GestureCamera::Statics& S() { return Engine::World::Current().Statics<GestureCamera>(); }

float WrapDegrees(float a) {
    // The remainder lies between -360 and 360, so one correction is enough: 350 becomes -10 and
    // -190 becomes 170.
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}
// Distance of two rotations' Euler angles, each difference taken the short way round.
float EulerDistance(const glm::quat& a, const glm::quat& b) {
    const glm::vec3 d = glm::degrees(glm::eulerAngles(a)) - glm::degrees(glm::eulerAngles(b));
    return glm::length(glm::vec3(WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)));
}
glm::quat FromEuler(const glm::vec3& degrees) { return glm::quat(glm::radians(degrees)); }
}  // namespace

GestureCamera* GestureCamera::instance() { return S().instance.Get(); }

float GestureCamera::Normalised() const {
    const float range = maxZoomValue - minZoomValue;
    // Equal limits give 0 rather than a division by zero.
    return range != 0.0f ? (zoom_ - minZoomValue) / range : 0.0f;
}

float GestureCamera::ZoomValue01() {
    GestureCamera* rig = instance();
    return rig ? rig->Normalised() : 0.0f;
}

void GestureCamera::SetZoomValue01(float fraction) {
    GestureCamera* rig = instance();
    if (!rig) return;
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    rig->SetZoomValue(rig->minZoomValue + (rig->maxZoomValue - rig->minZoomValue) * t);
}

void GestureCamera::SetZoomValue(float value) {
    // A NaN would pass through std::clamp and end up in the camera position.
    if (!std::isfinite(value)) return;
    zoom_ = std::clamp(value, minZoomValue, maxZoomValue);
    if (Engine::Transform* p = pivot.Get()) {
        const float range = maxZoomValue - minZoomValue;
        if (isClanWar) {
            const float t = range != 0.0f ? std::clamp((value - minZoomValue) / range, 0.0f, 1.0f) : 0.0f;
            p->SetLocalRotation(FromEuler(glm::mix(glm::vec3(-40, 0, 0), glm::vec3(-10, 0, 0), t)));
        } else if (tiltWithZoom) {
            // The rotation is rebuilt from Euler angles, so the pivot's current yaw has to be
            // carried over.
            const float yaw = p->localEulerAngles().y;
            const float z01 = Normalised();
            if (z01 > minZoomForTopDownView) {
                // t falls from 1 at the threshold to 0 at full zoom, so the pitch leaves -40
                // without a jump and ends at -10. With a threshold of 0.5, a zoom fraction of 0.75
                // gives t = 0.5 and a pitch of -25.
                const float t = (1.0f - z01) / (1.0f - minZoomForTopDownView);
                p->SetLocalRotation(FromEuler(glm::mix(glm::vec3(-10, yaw, 0), glm::vec3(-40, yaw, 0), t)));
            } else {
                p->SetLocalRotation(FromEuler(glm::vec3(-40, yaw, 0)));
            }
        }
    }
    if (camera) camera->transform()->SetLocalPosition({0, zoom_, 0});
}

glm::vec3 GestureCamera::LimitPosition(glm::vec3 p) const {
    if (limitByRadius) {
        const glm::vec2 flat(p.x - cameraMoveStart.x, p.z - cameraMoveStart.z);
        const float d = glm::length(flat);
        if (d > Radius) {
            // Pulls the point back along its own direction. With a radius of 10, an offset of (30,
            // 40) has length 50 and becomes (6, 8); y is left alone.
            const glm::vec2 pulled = flat / d * Radius;
            p.x = cameraMoveStart.x + pulled.x;
            p.z = cameraMoveStart.z + pulled.y;
        }
        return p;
    }
    // An all-zero rectangle means no limit. Otherwise it holds half extents: a start x of 5 and a
    // rectangle x of 20 allow -15 to 25.
    if (cameraMoveRect == glm::vec3(0.0f)) return p;
    p.x = std::clamp(p.x, cameraMoveStart.x - cameraMoveRect.x, cameraMoveStart.x + cameraMoveRect.x);
    p.z = std::clamp(p.z, cameraMoveStart.z - cameraMoveRect.z, cameraMoveStart.z + cameraMoveRect.z);
    return p;
}

void GestureCamera::SmoothZoom(float target, float speed) {
    smoothZoomActive = true;
    smoothZoomTarget = std::clamp(target, 0.0f, 1.0f);
    // The floor keeps a zero or negative speed from stalling the transition, which would shut out
    // pinching for as long as it lasted.
    smoothZoomSpeed = std::max(0.1f, speed);
}

void GestureCamera::SmoothMove(const glm::vec3& position, float speed) {
    // The largest float makes the first step count as progress in UpdateMove.
    moveLastDistance = std::numeric_limits<float>::max();
    smoothMoveActive = true;
    smoothMoveTarget = LimitPosition(position);
    smoothMoveSpeed = speed;
}

void GestureCamera::SmoothRotateX(const glm::vec3& euler, float speed) {
    // Both rotations share this speed, so the later call sets the pace for a turn still running on
    // the other axis.
    smoothRotateSpeed = speed;
    smoothRotateXActive = true;
    smoothRotateXTarget = FromEuler({euler.x, 0, 0});
}

void GestureCamera::SmoothRotateY(const glm::vec3& euler, float speed) {
    smoothRotateSpeed = speed;
    smoothRotateYActive = true;
    // The target has no pitch or roll, so easing towards it also levels the rig itself; pitch is
    // applied to the pivot.
    smoothRotateYTarget = FromEuler({0, euler.y, 0});
}

// Only the y part of the delta has an effect. The turn is added to the current rotation, not to
// the target of a turn still running.
void GestureCamera::RotateBy(const glm::vec3& delta) { SmoothRotateY(transform()->eulerAngles() + delta, 10.0f); }

glm::vec3 GestureCamera::WorldPointUnder(glm::vec2 screenPoint) const {
    if (!camera) return glm::vec3(0.0f);
    const Render::Ray ray = camera->ScreenPointToRay(glm::vec3(screenPoint, 0.0f));
    // Intersects the view ray with the plane y = 0. From a height of 20 with a direction y of
    // -0.5, t is 40. A ray that is parallel to the plane or points away from it yields the zero
    // vector, which UpdateMove reads as no hit.
    if (std::abs(ray.direction.y) < 1e-6f) return glm::vec3(0.0f);
    const float t = -ray.origin.y / ray.direction.y;
    if (t < 0.0f) return glm::vec3(0.0f);
    return ray.GetPoint(t);
}

void GestureCamera::Awake() { S().instance = this; }

void GestureCamera::OnEnable() {
    // Adopts the camera's present height, so enabling the rig does not move the camera.
    if (camera) zoom_ = camera->transform()->localPosition().y;
    // Clearing earlier subscriptions first keeps a repeated enable from adding the handlers twice.
    Unsubscribe();
    if (DragGesture* d = dragGesture.Get()) {
        // Zero means no anchor. DragGesture also raises onStart when one of several fingers lifts,
        // and clearing the anchor then avoids a jump to the remaining finger.
        dragStartToken_ = d->onStart.Add([this] { lastDragPoint = glm::vec3(0.0f); }).Detach();
        dragEndToken_ = d->onEnd.Add([this] { lastDragPoint = glm::vec3(0.0f); }).Detach();
        subDrag_ = d;
    }
    if (PinchGesture* p = pinchGesture.Get()) {
        pinchToken_ = p->onStart.Add([this] { pinchStartZoom = zoom_; }).Detach();
        subPinch_ = p;
    }
}

void GestureCamera::OnDisable() { Unsubscribe(); }

void GestureCamera::Unsubscribe() {
    if (DragGesture* d = subDrag_.Get()) {
        d->onStart.Remove(dragStartToken_);
        d->onEnd.Remove(dragEndToken_);
    }
    if (PinchGesture* p = subPinch_.Get()) p->onStart.Remove(pinchToken_);
    subDrag_ = nullptr;
    subPinch_ = nullptr;
}

void GestureCamera::LateUpdate() {
    UpdateZoom();
    UpdateMove();
    UpdateRotationY();
    UpdateRotationX();
}

void GestureCamera::UpdateZoom() {
    if (smoothZoomActive) {
        const float t = std::min(Engine::Time::deltaTime() * smoothZoomSpeed, 1.0f);
        const float current = Normalised();
        // Covers a share t of the remaining way: from 0.2 towards 0.8 with t = 0.5 gives 0.5. The
        // transition ends within 0.01 of the target, without a final step onto it.
        const float next = current + (smoothZoomTarget - current) * t;
        const float range = maxZoomValue - minZoomValue;
        SetZoomValue(minZoomValue + range * std::clamp(next, 0.0f, 1.0f));
        if (std::abs(next - smoothZoomTarget) < 0.01f) smoothZoomActive = false;
        return;
    }
    // The factor scales the zoom saved when the pinch began, not the current one, so it does not
    // compound from frame to frame: 20 with a factor of 1.5 is 30 before clamping.
    if (pinchGesture && pinchGesture->Occurring() && gesturesEnabled) SetZoomValue(pinchStartZoom * pinchGesture->PinchFactor());
}

void GestureCamera::UpdateMove() {
    if (smoothMoveActive) {
        const glm::vec3 p = glm::mix(Position(), smoothMoveTarget, smoothMoveSpeed * Engine::Time::deltaTime());
        // The distance must shrink with each step. Within 0.1 the rig is put on the target; a step
        // that brings it no nearer, such as an overshoot, abandons the move.
        const float d = glm::distance(p, smoothMoveTarget);
        if (d < 0.1f) {
            SetPosition(smoothMoveTarget);
            smoothMoveActive = false;
        } else if (d < moveLastDistance) {
            SetPosition(p);
            moveLastDistance = d;
        } else {
            smoothMoveActive = false;
        }
    }
    if (!dragGesture || !dragGesture->Occurring() || !gesturesEnabled) return;
    // The drag reports interface world coordinates; the ray needs the screen point.
    auto screenOf = [this] {
        const glm::vec2 p = dragGesture->Position();
        const Gui::UICamera* ui = Gui::UICamera::Current();
        return ui ? ui->WorldToScreen(glm::vec3(p, 0.0f)) : p;
    };
    const glm::vec3 w = WorldPointUnder(screenOf());
    // Moves the rig against the drag so that the grabbed ground point returns under the finger: an
    // anchor at x = 10 and a point now at x = 12 shift it by -2. Without an anchor or a hit, the
    // rig stays put.
    if (dragGesture->Delta() != glm::vec2(0.0f) && lastDragPoint != glm::vec3(0.0f) && w != glm::vec3(0.0f))
        SetPosition(Position() + (lastDragPoint - w));
    // Computed again because the rig may just have moved; w would be an anchor from before that
    // move.
    lastDragPoint = WorldPointUnder(screenOf());
}

void GestureCamera::UpdateRotationY() {
    if (smoothRotateYActive) {
        const glm::quat next = glm::slerp(transform()->rotation(), smoothRotateYTarget,
                                          std::clamp(smoothRotateSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f));
        transform()->SetRotation(next);
        if (EulerDistance(next, smoothRotateYTarget) < 0.1f) smoothRotateYActive = false;
        return;
    }
    if (!rotateGesture || !rotateGesture->Occurring() || !gesturesEnabled) return;
    const glm::vec3 around = WorldPointUnder(rotateGesture->RotateAround());
    const glm::quat turn = glm::angleAxis(glm::radians(rotateGesture->AngleDelta()), glm::vec3(0, 1, 0));
    // Turns the rig's offset about the ground point and then its rotation by the same angle, which
    // keeps that point in place in the view. Around x = 10, z = 0, a 90 degree turn takes a rig at
    // x = 10, z = 5 to x = 15, z = 0.
    transform()->SetPosition(around + turn * (transform()->position() - around));
    transform()->SetRotation(turn * transform()->rotation());
}

void GestureCamera::UpdateRotationX() {
    if (!smoothRotateXActive || !pivot) return;
    // SetZoomValue may already have tilted the same pivot earlier in this LateUpdate; the slerp
    // then starts from that tilt.
    const glm::quat next = glm::slerp(pivot->localRotation(), smoothRotateXTarget,
                                      std::clamp(smoothRotateSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f));
    pivot->SetLocalRotation(next);
    if (EulerDistance(next, smoothRotateXTarget) < 0.1f) smoothRotateXActive = false;
}

void GestureCamera::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GestureCamera>("GestureCamera")
        .Reference("camera", &GestureCamera::camera)
        .Reference("pivot", &GestureCamera::pivot)
        .Reference("dragGesture", &GestureCamera::dragGesture)
        .Reference("pinchGesture", &GestureCamera::pinchGesture)
        .Reference("rotateGesture", &GestureCamera::rotateGesture)
        .Field("cameraMoveStart", &GestureCamera::cameraMoveStart)
        .Field("limitByRadius", &GestureCamera::limitByRadius)
        .Field("Radius", &GestureCamera::Radius)
        .Field("cameraMoveRect", &GestureCamera::cameraMoveRect)
        .Field("minZoomValue", &GestureCamera::minZoomValue)
        .Field("maxZoomValue", &GestureCamera::maxZoomValue)
        .Field("isClanWar", &GestureCamera::isClanWar)
        .Field("minZoomForTopDownView", &GestureCamera::minZoomForTopDownView)
        .Field("tiltWithZoom", &GestureCamera::tiltWithZoom)
        .Field("gesturesEnabled", &GestureCamera::gesturesEnabled)
        .Field("lastDragPoint", &GestureCamera::lastDragPoint)
        .Field("pinchStartZoom", &GestureCamera::pinchStartZoom)
        .Field("smoothZoomActive", &GestureCamera::smoothZoomActive)
        .Field("smoothZoomTarget", &GestureCamera::smoothZoomTarget)
        .Field("smoothZoomSpeed", &GestureCamera::smoothZoomSpeed)
        .Field("smoothMoveActive", &GestureCamera::smoothMoveActive)
        .Field("smoothMoveTarget", &GestureCamera::smoothMoveTarget)
        .Field("smoothMoveSpeed", &GestureCamera::smoothMoveSpeed)
        .Field("smoothRotateYActive", &GestureCamera::smoothRotateYActive)
        .Field("smoothRotateYTarget", &GestureCamera::smoothRotateYTarget)
        .Field("smoothRotateXActive", &GestureCamera::smoothRotateXActive)
        .Field("smoothRotateXTarget", &GestureCamera::smoothRotateXTarget)
        .Field("smoothRotateSpeed", &GestureCamera::smoothRotateSpeed);
}

}  // namespace Quillory::UI
