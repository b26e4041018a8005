/*
 * Keeps a usable camera reference by polling, and falls back to the player camera when its own is
 * missing, inactive or disabled.
 */
#include "visuals/rendering/ParallaxController.h"

#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Quillory {

void ParallaxController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ParallaxController>("ParallaxController").Reference("camera", &ParallaxController::camera);
}

void ParallaxController::Update() {
    // Checks run on frames 0, 10, 20 and so on, so a replacement can come some frames late.
    if (Engine::Time::frameCount() % 10 != 0) return;
    const Render::Camera* c = camera.Get();
    if (c && c->gameObject()->activeInHierarchy() && c->enabled()) return;
    if (const Match::PlayerCameraController* controller = Match::PlayerCameraController::instance()) {
        // Without a player camera the old reference stays until a later check.
        if (controller->camera) camera = controller->camera;
    }
}

}  // namespace Quillory
