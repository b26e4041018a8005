/*
 * Keeps a match world's depth stretch and facing in step with the player camera and the game mode.
 * Awake subscribes to the camera's creation and projection events, which lead to UpdateWorldScale,
 * and to the mode's creation event, which leads to RotateWorld. UpdateWorldScale works out one
 * factor that the transform, the combat mover maths, ScaleForWorldAspect and CameraBounds then
 * share. OnDestroy drops the subscriptions under the same keys that added them.
 */
#include "match/world/WorldController.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "combat/movers/CombatMoverMath.h"
#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace Quillory::Match {

void to_json(Engine::Json& j, const Bounds2D& b) {
    j = Engine::Json{{"left", b.left}, {"right", b.right}, {"bottom", b.bottom}, {"top", b.top}};
}

// A key that is missing or not a number leaves its field as it was, so reading only left = -50
// into a fresh Bounds2D keeps right 100, bottom -100 and top 100.
void from_json(const Engine::Json& j, Bounds2D& b) {
    auto read = [&j](const char* key, float& field) {
        if (auto it = j.find(key); it != j.end() && it->is_number()) field = it->get<float>();
    };
    read("left", b.left);
    read("right", b.right);
    read("bottom", b.bottom);
    read("top", b.top);
}

WorldController::Statics& WorldController::S() { return Engine::World::Current().Statics<WorldController>(); }
WorldController* WorldController::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<WorldController>().instance.Get() : nullptr;
}

void WorldController::Awake() {
    auto& s = world()->Statics<WorldController>();
    // Links set before Awake win over the world's defaults.
    if (!links.cameraSide) links.cameraSide = s.defaults.cameraSide;
    if (!links.modeCreatedEvent) links.modeCreatedEvent = s.defaults.modeCreatedEvent;
    s.instance = this;
    auto& cam = PlayerCameraController::S();
    cam.Created.Add(Engine::EventKey::Of(this, &WorldController::OnCameraCreated), [this] { OnCameraCreated(); }).Detach();
    cam.ProjectionChanged.Add(Engine::EventKey::Of(this, &WorldController::UpdateWorldScale), [this] { UpdateWorldScale(); }).Detach();
    // The event is remembered because OnDestroy must unsubscribe from this same one.
    modeCreated_ = links.modeCreatedEvent ? links.modeCreatedEvent() : nullptr;
    if (modeCreated_) modeCreated_->Add(Engine::EventKey::Of(this, &WorldController::RotateWorld), [this] { RotateWorld(); }).Detach();
}

void WorldController::Start() { world()->Statics<WorldController>().Started.Raise(); }

void WorldController::OnDestroy() {
    auto& s = world()->Statics<WorldController>();
    // Another controller may have taken the slot since, and its entry must stay.
    if (s.instance == this) s.instance = nullptr;
    auto& cam = PlayerCameraController::S();
    cam.Created.Remove(Engine::EventKey::Of(this, &WorldController::OnCameraCreated));
    cam.ProjectionChanged.Remove(Engine::EventKey::Of(this, &WorldController::UpdateWorldScale));
    if (modeCreated_) modeCreated_->Remove(Engine::EventKey::Of(this, &WorldController::RotateWorld));
    modeCreated_ = nullptr;
}

// The camera keeps its view inside this world's bounds.
void WorldController::OnCameraCreated() {
    if (auto* cam = PlayerCameraController::instance(); cam && !cam->links.cameraBounds) {
        // Captures nothing and looks the controller up at each call, so a camera that outlives
        // this object gets no bounds instead of a dangling pointer.
        cam->links.cameraBounds = []() -> std::optional<PlayerCameraController::CameraBounds> {
            auto* wc = WorldController::Instance();
            if (!wc) return std::nullopt;
            const Bounds2D b = wc->CameraBounds();
            return PlayerCameraController::CameraBounds{b.left, b.right, b.bottom, b.top, wc->camBoundsPlaneHeight};
        };
    }
    UpdateWorldScale();
}

void WorldController::UpdateWorldScale() {
    float factor = 1.0f;
    const auto* cam = PlayerCameraController::instance();
    const auto* camera = cam ? cam->camera.Get() : nullptr;
    // Without an orthographic camera the factor stays 1. A slope of 60 degrees gives 1 / 0.5 = 2.
    if (scaleWorld && camera && camera->orthographic()) {
        factor = 1.0f / std::cos(glm::radians(cam->slopeAngle));
    }
    worldAspectFactor_ = factor;
    depthScale_ = factor;
    CombatConstructionSystem::CombatMoverMath::WorldAspectFactor() = factor;
    transform()->SetLocalScale(glm::vec3(1.0f, 1.0f, depthScale_));
    // Raised last, so handlers already read the new factor and bounds.
    ScaleChanged.Raise();
}

void WorldController::RotateWorld() {
    const int32_t side = links.cameraSide ? links.cameraSide() : 0;
    const float angle = rotateWorldForOtherSide && side > 0 ? 180.0f : 0.0f;
    // Sets an absolute rotation, so repeated mode events do not add up.
    transform()->SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)));
}

Bounds2D WorldController::CameraBounds() {
    // boundsScale_ starts at 0, which the factor never equals, so the first call always computes.
    // At scale 2 a bottom of -100 becomes -200, while left and right stay.
    if (boundsScale_ == depthScale_) return scaledBounds_;
    scaledBounds_ = Bounds2D{camBounds.left, camBounds.right, camBounds.bottom * depthScale_, camBounds.top * depthScale_};
    boundsScale_ = depthScale_;
    return scaledBounds_;
}

glm::vec3 WorldController::ScaleForWorldAspect(glm::vec3 v) const {
    if (v == glm::vec3(0)) return v;
    const float a = worldAspectFactor_;
    if (a == 1.0f) return v;
    const glm::vec2 w(v.x, v.z);
    // A purely vertical vector has no ground part, and normalizing that would divide by zero.
    const float n = glm::length(w) > 0.0f ? glm::normalize(w).y : 0.0f;
    const float s = std::abs(n * (a - 1.0f)) + 1.0f;
    return glm::vec3(w.x * s, 0.0f, w.y * s);
}

void WorldController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<WorldController>("WorldController")
        .Field("camBounds", &WorldController::camBounds)
        .Field("camBoundsPlaneHeight", &WorldController::camBoundsPlaneHeight)
        .Field("scaleWorld", &WorldController::scaleWorld)
        .Field("rotateWorldForOtherSide", &WorldController::rotateWorldForOtherSide)
        .Field("dontRotateCamera", &WorldController::dontRotateCamera);
}

}  // namespace Quillory::Match
