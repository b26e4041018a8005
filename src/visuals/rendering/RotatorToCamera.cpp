/*
 * Turns the object once per enabling through a coroutine that waits for the player camera.
 * OnEnable starts it, and it ends itself after the turn.
 */
#include "visuals/rendering/RotatorToCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Quillory {

void RotatorToCamera::Register(Engine::ComponentRegistry& registry) { registry.Register<RotatorToCamera>("RotatorToCamera"); }

void RotatorToCamera::OnEnable() {
    // Stops a routine still waiting from an earlier enabling, so that two never run together.
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(TurnWhenCameraExists());
}

Engine::Routine RotatorToCamera::TurnWhenCameraExists() {
    for (;;) {
        const Match::PlayerCameraController* controller = Match::PlayerCameraController::instance();
        const Render::Camera* camera = controller ? controller->camera.Get() : nullptr;
        if (camera) {
            const glm::vec3 d = camera->transform()->position() - transform()->position();
            // Height is ignored. A camera straight along +z gives atan2 = 0, and the added 180
            // degrees points the object's own +z away from it.
            const float degrees = std::atan2(d.x, d.z) * 57.29578f + 180.0f;
            transform()->SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
            ++turns_;
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Quillory
