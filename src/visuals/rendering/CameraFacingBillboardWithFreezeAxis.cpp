/*
 * Each late update orients the object from the offset between it and the player camera, keeping
 * that offset for the accessor.
 */
#include "visuals/rendering/CameraFacingBillboardWithFreezeAxis.h"

#include "match/player/camera/PlayerCameraController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "visuals/rendering/LookRotation.h"

namespace Quillory {

void CameraFacingBillboardWithFreezeAxis::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CameraFacingBillboardWithFreezeAxis>("CameraFacingBillboardWithFreezeAxis")
        .Field("freezeX", &CameraFacingBillboardWithFreezeAxis::freezeX)
        .Field("freezeY", &CameraFacingBillboardWithFreezeAxis::freezeY)
        .Field("freezeZ", &CameraFacingBillboardWithFreezeAxis::freezeZ);
}

void CameraFacingBillboardWithFreezeAxis::LateUpdate() {
    auto* controller = Match::PlayerCameraController::instance();
    if (!controller) return;
    const glm::vec3 cameraPosition = controller->transform()->position();
    Engine::Transform* t = transform();
    // Zeroing a component of d and subtracting d from the camera position leaves only the frozen
    // components in forward. With the object at the origin, the camera at (3, 4, 5) and freezeY
    // set, d is (3, 0, 5), the target (0, 4, 0) and forward (0, 4, 0).
    glm::vec3 d = cameraPosition - t->position();
    if (freezeX) d.x = 0;
    if (freezeY) d.y = 0;
    if (freezeZ) d.z = 0;
    offset_ = d;
    const glm::vec3 target = cameraPosition - d;
    const glm::vec3 forward = target - t->position();
    // A direction of almost no length defines no rotation, so the object keeps the one it has.
    if (glm::length(forward) > 1e-6f) t->SetRotation(RenderingMath::LookRotation(forward));
}

}  // namespace Quillory
