/*
 * Keeps a cursor on the floor around the local player. Each LateUpdate takes one stick snapshot
 * through links and hands it either to Steer, which offsets the visual by the stick's direction,
 * or, after a release, to ReturnToCentre, which pulls it back and starts the pop tween. Flags
 * carried between frames make that choice, so most of them are updated after it. Init has to run
 * first, since it sets player and fills empty links.
 */
#include "visuals/PlayerFloorCursor.h"

#include <algorithm>

#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenScale.h"
#include "visuals/CanShowPlayerGameObject.h"
#include "visuals/ColorsStorage.h"
#include "visuals/rendering/FloorAnimatedPointer.h"

namespace Quillory {

namespace {

Render::Color StorageColor(const char* key) {
    const Gui::Color c = ColorsStorage::GetColor(key);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

PlayerFloorCursor::Statics& PlayerFloorCursor::S() { return Engine::World::Current().Statics<PlayerFloorCursor>(); }

void PlayerFloorCursor::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PlayerFloorCursor>("PlayerFloorCursor")
        .Reference("visual", &PlayerFloorCursor::visual)
        .Reference("visualCircle", &PlayerFloorCursor::visualCircle)
        .Reference("visualArrow", &PlayerFloorCursor::visualArrow)
        .Reference("holdProgressRenderer", &PlayerFloorCursor::holdProgressRenderer)
        .Field("holdTime", &PlayerFloorCursor::holdTime)
        .Field("moveSpeedThreshold", &PlayerFloorCursor::moveSpeedThreshold)
        .Field("returnCursorSpeed", &PlayerFloorCursor::returnCursorSpeed)
        .Reference("cursorRenderer", &PlayerFloorCursor::cursorRenderer)
        .Field("colorChangeSpeed", &PlayerFloorCursor::colorChangeSpeed)
        .Reference("onEndCursorTweener", &PlayerFloorCursor::onEndCursorTweener)
        .Reference("animatedCursor", &PlayerFloorCursor::animatedCursor)
        .Field("posMultiplierX", &PlayerFloorCursor::posMultiplierX)
        .Field("posMultiplierY", &PlayerFloorCursor::posMultiplierY)
        .Field("magnitudeMulti", &PlayerFloorCursor::magnitudeMulti)
        .Field("xClamp", &PlayerFloorCursor::xClamp)
        .Field("zClamp", &PlayerFloorCursor::zClamp);
}

// A link already set on this instance wins over the world's default. Another player's visual stays
// off after this, because LateUpdate returns before it could switch it on.
void PlayerFloorCursor::Init(Match::PlayerBaseEntity* entity) {
    player = entity;
    if (!links.stick) links.stick = S().defaults.stick;
    if (!links.cameraRotation) links.cameraRotation = S().defaults.cameraRotation;
    Engine::Transform* v = visual.Get();
    if (!v) return;
    if (entity && entity->IsLocalPlayer()) {
        currentLocal_ = startLocal_ = v->localPosition();
    } else {
        v->SetLocalPosition(glm::vec3(startLocal_.x, startLocal_.y, magnitudeMulti));
        if (visualCircle) visualCircle->SetActive(false);
        if (visualArrow && entity) visualArrow->Bind(entity);
    }
    v->gameObject()->SetActive(false);
}

// Remembers where the stick points when the pop ends. While popDone_ is set, an unheld stick that
// keeps exactly this direction still counts as released; a different direction clears the flag and
// steering resumes on the next frame.
void PlayerFloorCursor::OnFinishedPopupVisualTween() {
    const auto s = links.stick ? links.stick() : std::nullopt;
    storedDirection_ = s ? s->direction : glm::vec2(0.0f);
    heldSincePop_ = false;
    popDone_ = true;
}

void PlayerFloorCursor::LateUpdate() {
    // Every character carries one; only the local player's reads its visual.
    Match::PlayerBaseEntity* p = player.Get();
    if (!p || !p->IsLocalPlayer()) return;
    Engine::Transform* v = visual.Get();
    if (!v) return;
    const auto stick = links.stick ? links.stick() : std::nullopt;
    if (!stick) {
        v->gameObject()->SetActive(false);
        return;
    }
    const Stick& s = *stick;
    v->gameObject()->SetActive(s.inputActive);
    autoHold_ = s.autoHold;
    // wasInputActive_ still holds the previous frame's value here, so the frame in which input
    // stops can still count as a release.
    const bool released = wasInputActive_ && (heldSincePop_ || popDone_) && !s.held && !autoHold_;
    if (!released) {
        Steer(s);
    } else {
        ReturnToCentre();
    }
    if (FloorAnimatedPointer* pointer = animatedCursor.Get()) pointer->SetMoveProgress(pointerProgress_);
    if (visualCircle) visualCircle->SetActive(true);
    if (visualArrow) visualArrow->SetVisible(false);
    if (Render::Renderer* ring = holdProgressRenderer.Get(); ring && ring->gameObject()->activeInHierarchy()) {
        if (auto m = ring->material()) {
            m->SetFloat(std::string_view("_Value"), s.autoHoldProgress);
            // The share of holdTime that has passed: 0.1 of 0.25 gives 0.4. A holdTime of zero
            // gives 1 instead of a division by zero.
            m->SetFloat(std::string_view("_Mix"),
                        holdTime > 0 ? std::clamp(s.autoHoldProgress / holdTime, 0.0f, 1.0f) : 1.0f);
        }
    }
    wasInputActive_ = s.inputActive;
    if (!s.inputActive) heldSincePop_ = false;
    if (s.direction != storedDirection_ || !s.inputActive) popDone_ = false;
    // Has to come after the switch by inputActive above, or a killed player's cursor would show
    // while the stick is in use.
    if (p->IsKilled()) v->gameObject()->SetActive(false);
}

void PlayerFloorCursor::Steer(const Stick& s) {
    Engine::Transform* v = visual.Get();
    // Undoes the pop on the first steered frame after it; popScaleReset_ then leaves the scale
    // alone until ReturnToCentre starts another pop.
    if (popPlayed_ && !popScaleReset_ && onEndCursorTweener) {
        onEndCursorTweener->SetEnabled(false);
        onEndCursorTweener->transform()->SetLocalScale(glm::vec3(kPopScale));
        popScaleReset_ = true;
    }
    if (!wasInputActive_) subtractStored_ = false;
    const glm::vec3 origin = transform()->position();
    v->SetPosition(origin);
    const glm::quat rotation = links.cameraRotation ? links.cameraRotation() : glm::quat(1, 0, 0, 0);
    glm::vec3 dir = rotation * glm::vec3(s.direction.x, 0.0f, s.direction.y);
    if (subtractStored_) dir -= glm::vec3(storedDirection_.x, 0.0f, storedDirection_.y);
    const float len = glm::length(dir);
    // The limit applies before the depth stretch, so z may exceed it. With the default
    // multipliers, no rotation and nothing subtracted, a stick of (0, 1) gives z 1.3 and a floor
    // offset of 2.6.
    if (len > magnitudeMulti && len > 0) dir *= magnitudeMulti / len;
    dir.z *= kDepthStretch;
    offset_ = dir;
    v->SetPosition(glm::vec3(origin.x + offset_.x * posMultiplierX, 0.0f, origin.z + offset_.z * posMultiplierY));
    // x and z are read back from the world placement, but the height is the last local one, so the
    // world height of 0 set above does not last.
    glm::vec3 local = v->localPosition();
    local.y = currentLocal_.y;
    v->SetLocalPosition(local);
    currentLocal_ = local;
    if (Render::Renderer* r = cursorRenderer.Get())
        if (auto m = r->material()) m->SetColor(StorageColor("Cursor/DefaultColor"));
    if (s.held) {
        popPlayed_ = false;
        heldSincePop_ = true;
    }
    pointerProgress_ = 0.0f;
    if (s.inPointAutoHold && s.holdPointAvailable && s.pointRatio > 0) {
        // The ramp covers the last 0.3 before pointRatio: a ratio of 0.9 and a length of 0.75 give
        // 0.5. It stops at 0.999, which leaves 1 to mean that auto hold is on.
        pointerProgress_ = autoHold_ ? 1.0f
                                     : std::clamp((s.unclampedLength - (s.pointRatio - 0.3f)) / 0.3f, 0.0f, 0.999f);
    }
}

void PlayerFloorCursor::ReturnToCentre() {
    Engine::Transform* v = visual.Get();
    pointerProgress_ = 0.0f;
    const float dt = Engine::Time::deltaTime();
    if (Render::Renderer* r = cursorRenderer.Get()) {
        if (auto m = r->material())
            m->SetColor(Render::Color::Lerp(m->color(), StorageColor("Cursor/NotActiveColor"), dt * colorChangeSpeed));
    }
    glm::vec3 local = v->localPosition();
    const float step = dt * returnCursorSpeed;
    const float dist = glm::length(local);
    // A constant step towards zero: at 0.7 per second and a frame of 0.02 s, a distance of 1
    // becomes 0.986. Within one step it lands exactly on zero, so it cannot overshoot.
    local = dist <= step || dist == 0 ? glm::vec3(0.0f) : local - local / dist * step;
    v->SetLocalPosition(local);
    // The length is squared, so the pop starts within 0.1 of the centre. popPlayed_ allows one pop
    // per hold, since it is cleared only while the stick is held.
    if (!popPlayed_ && glm::dot(local, local) <= 0.01f) {
        if (Tweening::TweenScale* pop = onEndCursorTweener.Get()) {
            pop->SetEnabled(true);
            pop->ResetToBeginning();
            pop->PlayForward();
        }
        popScaleReset_ = false;
        popPlayed_ = true;
        subtractStored_ = true;
    }
    currentLocal_ = local;
}

}  // namespace Quillory
