/*
 * Overwrites the object's rotation in LateUpdate, so turns made in Update do not last.
 */
#include "visuals/rendering/RotationLock.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory {

void RotationLock::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RotationLock>("RotationLock").Field("rotationLock", &RotationLock::rotationLock);
}

// The angles are degrees about x, y and z; glm expects radians.
void RotationLock::LateUpdate() { transform()->SetRotation(glm::quat(glm::radians(rotationLock))); }

}  // namespace Quillory
