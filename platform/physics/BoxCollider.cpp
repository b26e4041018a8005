/*
 * Gives a box collider its closest-point query and its Bullet shape, both from the size multiplied
 * by the scale.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Transform.h"

namespace Engine {

void BoxCollider::SetSize(glm::vec3 s) {
    size_ = s;
    ShapeChanged();
}

// Moves the point into the box's unrotated space, clamps it there and moves it back, so a point
// inside returns itself.
glm::vec3 BoxCollider::ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const {
    const glm::vec3 scale = transform()->lossyScale();
    const glm::vec3 c = center_ * scale;
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    const glm::vec3 local = glm::inverse(rotation) * (point - position) - c;
    return position + rotation * (glm::clamp(local, -half, half) + c);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 scale) const {
    // A negative scale would otherwise give negative half extents.
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // A margin larger than the box would turn it inside out.
    const float smallest = std::min({half.x, half.y, half.z});
    if (shape->getMargin() > smallest) shape->setMargin(smallest);
    return shape;
}

}  // namespace Engine
