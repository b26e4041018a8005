/*
 * Sphere collision under an uneven scale: the axis of largest size sets the radius, for the shape
 * and the closest point alike, so that the two agree.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Transform.h"

namespace Engine {

namespace {
float MaxAbs(glm::vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
}  // namespace

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

glm::vec3 SphereCollider::ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const {
    const glm::vec3 scale = transform()->lossyScale();
    const glm::vec3 c = position + rotation * (center_ * scale);
    const float r = std::abs(radius_) * MaxAbs(scale);
    const glm::vec3 d = point - c;
    const float len = glm::length(d);
    // A point inside or on the sphere is its own answer. This also keeps a zero length, at the
    // centre, from the division below.
    if (len <= r) return point;
    return c + d * (r / len);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(glm::vec3 scale) const {
    return std::make_unique<btSphereShape>(std::abs(radius_) * MaxAbs(scale));
}

}  // namespace Engine
