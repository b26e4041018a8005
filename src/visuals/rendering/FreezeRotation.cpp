/*
 * Records the world angles in Awake and puts the chosen ones back each late update, leaving the
 * others as they currently are.
 */
#include "visuals/rendering/FreezeRotation.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory {

void FreezeRotation::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FreezeRotation>("FreezeRotation")
        .Field("X", &FreezeRotation::X)
        .Field("Y", &FreezeRotation::Y)
        .Field("Z", &FreezeRotation::Z);
}

void FreezeRotation::Awake() { recorded_ = transform()->eulerAngles(); }

void FreezeRotation::LateUpdate() {
    glm::vec3 e = transform()->eulerAngles();
    if (X) e.x = recorded_.x;
    if (Y) e.y = recorded_.y;
    if (Z) e.z = recorded_.z;
    // The angles are handled in degrees, while glm's quaternion constructor takes radians.
    transform()->SetRotation(glm::quat(glm::radians(e)));
}

}  // namespace Quillory
