/*
 * Places the camera rig each frame so that a slanted camera follows a target within the world's
 * bounds. RecomputeExtents works out how much of the bounds plane the view covers, and LateUpdate
 * uses that to clamp the look point before moving the rig toward it. Awake publishes the instance
 * and listens for the local player's spawn, which hooks up the shot kick and requests a snap.
 * While a mover has control, LateUpdate leaves the rig alone and a requested snap stays pending.
 */
#include "match/player/camera/PlayerCameraController.h"

#include <algorithm>
#include <cmath>

#include "combat/CombatFields.h"
#include "combat/feedback/CombatFeedbackLinks.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/BaseWeapon.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenPosition.h"

namespace Quillory::Match {

void PlayerCameraController::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<PlayerCameraController>("PlayerCameraController")
                 .Field("distance", &PlayerCameraController::distance)
                 .Field("slopeAngle", &PlayerCameraController::slopeAngle)
                 .Field("orthographicWorldWidth", &PlayerCameraController::orthographicWorldWidth)
                 .Field("targetOffset", &PlayerCameraController::targetOffset)
                 .Field("maxCamLag", &PlayerCameraController::maxCamLag)
                 .Field("camLagSpeed", &PlayerCameraController::camLagSpeed)
                 .Field("lagSensetive", &PlayerCameraController::lagSensetive);
    CombatConstructionSystem::CombatFields<PlayerCameraController>(b).Ref("camera", &PlayerCameraController::camera);
}

namespace {
float Rad(float deg) {
    return glm::radians(deg);
}
}  // namespace

// The instance and the static events belong to the current world, so each world has its own set.
PlayerCameraController::Statics& PlayerCameraController::S() {
    return Engine::World::Current().Statics<PlayerCameraController>();
}

void PlayerCameraController::Awake() {
    S().instance = this;
    // The combat kit's feedback reaches the match camera through its link, while one exists.
    CombatConstructionSystem::CombatFeedbackLinks::Hooks().playerCamera = []() -> Render::Camera* {
        PlayerCameraController* c = instance();
        return c ? c->camera.Get() : nullptr;
    };
    if (!camera) camera = GetComponentInChildren<Render::Camera>();
    SetOrthographic(!links.useOrthographicCam || links.useOrthographicCam());
    const float w = static_cast<float>(std::max(Engine::Screen::width(), 1));
    const float h = static_cast<float>(std::max(Engine::Screen::height(), 1));
    // The size is half the visible height, so this width is a half width too: 6.2 on a 1080 x 1920
    // screen gives a size of about 11.02 and a visible width of 12.4.
    if (camera) camera->SetOrthographicSize(orthographicWorldWidth * h / w);
    // SetOrthographic has already computed the extents, but with the size from before the line
    // above.
    RecomputeExtents();
    PlayerBaseEntity::S().AnyPlayerSpawned.Add(Engine::EventKey::Of(this), [this](PlayerBaseEntity* e) {
        if (e && e->IsLocalPlayer()) OnPlayerSpawned(*e);
    }).Detach();
    // Raised last, so listeners find the instance, the projection and the extents ready.
    S().Created.Raise();
}

void PlayerCameraController::OnDestroy() {
    // The handler captures this and was detached from its handle, so it has to be removed by key
    // before the object goes.
    PlayerBaseEntity::S().AnyPlayerSpawned.Remove(Engine::EventKey::Of(this));
    UnsubscribeShake();
    // A newer camera may have taken the slot in its own Awake; then it must stay registered.
    if (S().instance == this) S().instance = nullptr;
}

void PlayerCameraController::UnsubscribeShake() {
    if (PlayerCharacterView* view = shakeView_.Get())
        view->CameraShakeMoment.Remove(Engine::EventKey::Of(this));
    shakeView_.Reset();
}

void PlayerCameraController::OnPlayerSpawned(PlayerBaseEntity& entity) {
    // Drops the previous character's handler first, so a respawn neither doubles the kick nor
    // leaves an old view driving it.
    UnsubscribeShake();
    localPlayer_ = &entity;
    PlayerCharacterView* view = entity.characterView.Get();
    if (view) {
        shakeView_ = view;
        view->CameraShakeMoment.Add(Engine::EventKey::Of(this), [this] {
            PlayerBaseEntity* player = localPlayer_.Get();
            // The weapon is read at the moment of the shake, so a weapon changed after the spawn
            // is respected.
            BaseWeapon* weapon = player ? player->Weapon() : nullptr;
            OnCameraShakeEvent(weapon && weapon->IgnoreObstacles());
        }).Detach();
    }
    if (shootEffectTweener) {
        // Captured at the first spawn only: with an offset of 0.1 and a multiplier of 2, each
        // spawn gives 0.2 and not 0.2, then 0.4.
        if (!kickOffsets_) kickOffsets_ = std::make_pair(shootEffectTweener->from, shootEffectTweener->to);
        const float k = view ? view->cameraShakeMultiplier : 1.0f;
        shootEffectTweener->from = kickOffsets_->first * k;
        shootEffectTweener->to = kickOffsets_->second * k;
    }
    SnapNextFrame();
}

// This is the rig's rotation, which LateUpdate keeps at identity; the slant is on the camera's own
// transform.
glm::quat PlayerCameraController::Rotation() const {
    return transform()->rotation();
}

// The view direction from the slope alone: 40 degrees gives a pitch of 50 and about (0, -0.77,
// 0.64). It must match the local rotation LateUpdate gives the camera, or the rig would be placed
// along a different line than the camera looks.
glm::vec3 PlayerCameraController::CameraForward() const {
    const float pitch = Rad(90 - slopeAngle);
    return {0, -std::sin(pitch), std::cos(pitch)};
}

// Null is accepted and stops the following, since LateUpdate returns without a target.
void PlayerCameraController::SetTarget(Engine::Transform* node) {
    target_ = node;
    if (node) previous_ = node->position();
    snap_ = true;
}

// Unlike SetTarget, a null target keeps the current one. The start node only supplies the previous
// position for the next frame's lag, so it has no effect when that frame snaps.
void PlayerCameraController::SetSpectatorTarget(Engine::Transform* start, Engine::Transform* target,
                                                bool snap) {
    if (!target) return;
    target_ = target;
    previous_ = (start ? start : target)->position();
    if (snap) snap_ = true;
}

void PlayerCameraController::SetOrthographic(bool on) {
    // Every projection change resets the slope, including the call in Awake, so a slope set
    // beforehand does not last.
    slopeAngle = 40;
    if (camera) camera->SetOrthographic(on);
    RecomputeExtents();
    S().ProjectionChanged.Raise();
}

void PlayerCameraController::ToggleProjection() {
    // Without a camera this always asks for orthographic.
    SetOrthographic(!(camera && camera->orthographic()));
}

void PlayerCameraController::Shake() {
    // A call while the tween is enabled is ignored, so rapid shakes do not restart it.
    if (cameraShacer && !cameraShacer->enabled()) {
        cameraShacer->ResetToBeginning();
        cameraShacer->PlayForward();
    }
}

void PlayerCameraController::OnCameraShakeEvent(bool weaponIgnoresObstacles) {
    if (!weaponIgnoresObstacles) PlayShootEffect();
}

void PlayerCameraController::PlayShootEffect() {
    if (shootEffectTweener && !shootEffectTweener->enabled()) {
        shootEffectTweener->ResetToBeginning();
        shootEffectTweener->PlayForward();
    }
}

void PlayerCameraController::RecomputeExtents() {
    const auto bounds = links.cameraBounds ? links.cameraBounds() : std::nullopt;
    const float planeHeight = bounds ? bounds->planeHeight : 0.0f;
    const float slope = Rad(slopeAngle);
    // Distance from the camera to the bounds plane along the view line: with distance 20, slope 40
    // and plane height 1.532, the plane lies 1.532 / 0.766 = 2 units before the target, leaving
    // 18.
    planeOffset_ = distance - planeHeight / std::cos(slope);
    const bool ortho = !camera || camera->orthographic();
    const float aspect = camera ? camera->aspect() : 9.0f / 16.0f;
    const float size = camera ? camera->orthographicSize() : 0.0f;
    const float fov = camera ? camera->fieldOfView() : 60.0f;
    if (ortho) {
        width_ = aspect * size * 2;
        // The slanted plane stretches the half height equally both ways: size 12 at slope 40
        // reaches 12 / 0.766, about 15.7.
        up_ = down_ = size / std::sin(Rad(90) - slope);
    } else {
        const float f = Rad(fov) / 2;
        // Sine rule in the triangle of camera, look point and view edge. With offset 18, slope 40
        // and a 60 degree view, up is about 26.3 and down about 9.1. Slope plus half the view
        // angle must stay below 90 degrees, or the upper edge never meets the plane.
        up_ = planeOffset_ * std::sin(f) / std::sin(Rad(90) - slope - f);
        down_ = planeOffset_ * std::sin(f) / std::sin(Rad(90) + slope - f);
        width_ = 2 * aspect * distance * std::tan(f);
    }
    cachedOrtho_ = ortho;
    cachedSize_ = size;
    cachedDistance_ = distance;
    cachedSlope_ = slopeAngle;
    cachedFov_ = fov;
}

void PlayerCameraController::LateUpdate() {
    if (!target_ || moverControl_) return;
    const bool ortho = !camera || camera->orthographic();
    const float size = camera ? camera->orthographicSize() : 0.0f;
    const float fov = camera ? camera->fieldOfView() : 60.0f;
    // Aspect and plane height are not compared here, so a change in those alone needs a direct
    // call to RecomputeExtents.
    if (distance != cachedDistance_ || slopeAngle != cachedSlope_ || fov != cachedFov_ ||
        ortho != cachedOrtho_ || size != cachedSize_) {
        RecomputeExtents();
    }
    transform()->SetRotation(glm::quat(1, 0, 0, 0));
    if (camera)
        camera->transform()->SetLocalRotation(glm::angleAxis(Rad(90 - slopeAngle), glm::vec3(1, 0, 0)));
    const glm::vec3 targetPos = target_->position();
    // This is the target's movement since the last frame, reversed. Subtracting it below shifts
    // the look point ahead: a move from x 0 to 0.1 looks at 0.2 with sensitivity 1. The trailing
    // comes from the smoothing at the end.
    glm::vec3 lag = previous_ - targetPos;
    lag = glm::vec3(std::clamp(lag.x * lagSensetive, -maxCamLag, maxCamLag), 0,
                    std::clamp(lag.z * lagSensetive, -maxCamLag, maxCamLag));
    if (snap_) lag = glm::vec3(0);
    const glm::vec3 forward = CameraForward();
    // Slides back along the view line from the target to the height of the bounds plane, where the
    // extents were measured.
    glm::vec3 look = targetPos + targetOffset - forward * (distance - planeOffset_) - lag;
    if (const auto b = links.cameraBounds ? links.cameraBounds() : std::nullopt) {
        constexpr float kEps = 0.001f;
        // A view wider than the bounds is centred; otherwise its edges are pushed inside: bounds
        // -10 to 10, width 12 and x 7 give 4.
        if (width_ > b->right - b->left) {
            look.x = (b->left + b->right) / 2;
        } else {
            if (look.x + width_ / 2 - b->right > kEps) look.x = b->right - width_ / 2;
            if (b->left - (look.x - width_ / 2) > kEps) look.x = b->left + width_ / 2;
        }
        const float overflow = (up_ + down_) - (b->top - b->bottom);
        if (overflow > 0) {
            // Shares the excess below and above in the ratio of down to up: extents of 15 each
            // with bounds -10 to 10 overflow by 10 and give z 0, 5 units over on each side.
            look.z = down_ + b->bottom - overflow / (up_ / down_ + 1);
        } else {
            if (look.z + up_ - b->top > kEps) look.z = b->top - up_;
            if (b->bottom - (look.z - down_) > kEps) look.z = b->bottom + down_;
        }
    }
    lookPoint_ = look;
    const glm::vec3 rigTarget = look - forward * planeOffset_;
    if (snap_) {
        transform()->SetPosition(rigTarget);
    } else {
        // The share of the remaining way covered this frame, 0.08 at speed 5 and 0.016 seconds;
        // the cap at 1 stops a long frame from overshooting.
        const float t = std::clamp(camLagSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
        transform()->SetPosition(glm::mix(transform()->position(), rigTarget, t));
    }
    snap_ = false;
    previous_ = targetPos;
}

}  // namespace Quillory::Match
