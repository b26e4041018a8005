/*
 * Runs scripted camera shots as a chain of coroutines: a move or a fixed wait, then a zoom to a
 * stored target size. Move and Place take the rig from the follow camera and replace its lag
 * speed; ZoomRoutine gives the rig back at its start and the lag speed at its end. Place starts no
 * zoom itself, so the rig stays under mover control until StartZoom is called.
 */
#include "match/player/camera/CameraMover.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/norm.hpp>

#include "combat/CombatFields.h"
#include "match/player/camera/PlayerCameraController.h"
#include "platform/curves/AnimationCurve.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Quillory::Match {

void CameraMover::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<CameraMover>("CameraMover");
    CombatConstructionSystem::CombatFields<CameraMover>(b).Ref("playerCamera", &CameraMover::playerCamera);
}

// Picks one of three sizes by screen shape: 1920 x 1080 held upright gives 1.7778 and the wide
// size, 2000 x 1080 gives 1.85 and the middle one, 2340 x 1080 gives 2.17 and the tall one.
float CameraMover::AspectSize(float r) {
    if (r > 1.9614035f) return kTallSize;
    if (r < 1.7787778f) return kWideSize;
    return kMiddleSize;
}

float CameraMover::AspectSize() const {
    const float w = static_cast<float>(std::max(Engine::Screen::width(), 1));
    return AspectSize(static_cast<float>(Engine::Screen::height()) / w);
}

float CameraMover::Size() const {
    return playerCamera && playerCamera->camera ? playerCamera->camera->orthographicSize() : 0.0f;
}

void CameraMover::SetSize(float size) {
    if (playerCamera && playerCamera->camera) playerCamera->camera->SetOrthographicSize(size);
}

void CameraMover::PrepareZoom(float startSize, float zoomSpeed) {
    zoomSpeed_ = zoomSpeed;
    targetSize_ = AspectSize();
    // Saved before Move puts its own lag speed in, because ZoomRoutine writes this value back when
    // it ends.
    if (playerCamera) savedLagSpeed_ = playerCamera->camLagSpeed;
    SetSize(startSize);
}

void CameraMover::Move(const Curves::AnimationCurve* curve, glm::vec3 start, glm::vec3 end, float startSize,
                       float zoomSpeed, float lagSpeed, float moveTime) {
    PrepareZoom(startSize, zoomSpeed);
    if (!playerCamera) return;
    playerCamera->camLagSpeed = lagSpeed;
    // Only the pointer is kept and ZoomRoutine reads it later, so the curve must outlive the zoom.
    curve_ = curve;
    playerCamera->SetMoverControl(true);
    if (move_) StopCoroutine(move_);
    // With equal start and end the rig is not repositioned; the shot just holds for
    // kWaitBeforeZoom before zooming.
    move_ = StartCoroutine(start != end ? MoveRoutine(start, end, moveTime) : WaitRoutine());
}

void CameraMover::Place(glm::vec3 position, float size, float zoomSpeed, float lagSpeed) {
    zoomSpeed_ = zoomSpeed;
    // Read before SetSize below, so that a later zoom returns to the size the camera had before
    // this call.
    targetSize_ = Size();
    if (!playerCamera) return;
    savedLagSpeed_ = playerCamera->camLagSpeed;
    SetSize(size);
    playerCamera->camLagSpeed = lagSpeed;
    playerCamera->transform()->SetPosition(position);
    playerCamera->SetMoverControl(true);
}

// Needs PrepareZoom or Place first: with the initial zeros the zoom would set the size and the lag
// speed to 0.
void CameraMover::StartZoom() {
    zoom_ = StartCoroutine(ZoomRoutine());
}

Engine::Routine CameraMover::MoveRoutine(glm::vec3 start, glm::vec3 end, float moveTime) {
    Engine::Transform* rig = playerCamera->transform();
    rig->SetPosition(start);
    co_await Engine::NextFrame{};
    // Constant speed: 10 units in 2 seconds is 5 units a second, or 0.1 units in a frame of 0.02
    // seconds.
    const float speed = moveTime > 0 ? glm::distance(start, end) / moveTime : 0.0f;
    // The limit is on the squared distance, so the move counts as finished within about 0.03 units
    // of the end.
    while (glm::distance2(rig->position(), end) > 0.001f) {
        // A zero move time jumps to the end.
        if (speed <= 0) {
            rig->SetPosition(end);
            break;
        }
        const glm::vec3 p = rig->position();
        const glm::vec3 d = end - p;
        const float step = speed * Engine::Time::deltaTime();
        // A step that would reach or pass the end lands on it, so a long frame cannot make the rig
        // swing back and forth around it.
        rig->SetPosition(glm::length(d) <= step ? end : p + glm::normalize(d) * step);
        co_await Engine::NextFrame{};
    }
    StartZoom();
}

Engine::Routine CameraMover::WaitRoutine() {
    co_await Engine::WaitForSeconds(kWaitBeforeZoom);
    StartZoom();
}

Engine::Routine CameraMover::ZoomRoutine() {
    ZoomStarted.Raise();
    // From here the follow camera positions the rig again while the size is still changing, using
    // the shot's lag speed until the zoom ends.
    if (playerCamera) playerCamera->SetMoverControl(false);
    const float from = Size();
    // The speed is in size units a second: from 6 to 12 at speed 3 takes 2 seconds.
    const float duration = zoomSpeed_ > 0 ? std::abs(from - targetSize_) / zoomSpeed_ : 0.0f;
    if (curve_ && duration > 0) {
        float t = 0;
        while (t < 1) {
            t = std::min(t + Engine::Time::deltaTime() / duration, 1.0f);
            // The curve gives the share of the way covered: from 6 to 12, a value of 0.5 gives 9.
            // It has to end at 1 for the zoom to finish on the target size.
            SetSize(from - curve_->Evaluate(t) * (from - targetSize_));
            co_await Engine::NextFrame{};
        }
    } else {
        // No curve, no speed or nothing to cover: the size is set at once.
        SetSize(targetSize_);
    }
    ZoomFinished.Raise();
    // Restored after the listeners have run, so a lag speed set by a ZoomFinished listener is
    // overwritten here.
    if (playerCamera) playerCamera->camLagSpeed = savedLagSpeed_;
    zoom_ = nullptr;
}

}  // namespace Quillory::Match
