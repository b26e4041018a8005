/*
 * Turns a clip towards the camera after the frame's updates, and only while it plays. LateUpdate
 * first looks straight at the camera with the parent's backward direction as up, then swings the
 * result so that its right axis meets the parent's. The second turn has the last word, so the
 * right axis wins over facing the camera exactly.
 */
#include "visuals/rendering/LookAtCameraSwfConstraint.h"

#include <algorithm>
#include <cmath>

#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "visuals/rendering/LookRotation.h"

namespace Quillory {

void LookAtCameraSwfConstraint::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LookAtCameraSwfConstraint>("LookAtCameraSwfConstraint")
        .Reference("swfClipController", &LookAtCameraSwfConstraint::swfClipController)
        .Reference("target", &LookAtCameraSwfConstraint::target);
}

void LookAtCameraSwfConstraint::LateUpdate() {
    const Particles::SwfClipController* clip = swfClipController.Get();
    const Match::PlayerCameraController* controller = Match::PlayerCameraController::instance();
    const Render::Camera* camera = controller ? controller->camera.Get() : nullptr;
    if (!clip || !clip->isPlaying() || !camera) return;
    Engine::Transform* t = transform();
    const Engine::Transform* parent = t->parent();
    const glm::vec3 parentForward = parent ? parent->forward() : glm::vec3(0, 0, 1);
    const glm::vec3 parentRight = parent ? parent->right() : glm::vec3(1, 0, 0);
    t->SetRotation(RenderingMath::LookRotation(camera->transform()->position() - t->position(), -parentForward));
    const glm::vec3 right = t->right();
    axis_ = glm::cross(right, parentRight);
    // Rounding can push the dot product just past 1, where acos gives NaN; the clamp prevents
    // that.
    angle_ = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(right), glm::normalize(parentRight)), -1.0f, 1.0f)));
    // A cross product near zero has no direction to normalise, so the turn is skipped.
    if (glm::length(axis_) > 1e-6f) t->SetRotation(glm::angleAxis(glm::radians(angle_), glm::normalize(axis_)) * t->rotation());
}

}  // namespace Quillory
