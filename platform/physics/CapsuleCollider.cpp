/*
 * Turns a radius, a height and an axis into a Bullet shape or a nearest point. Both paths go
 * through Scaled first, so the shape and the result of ClosestPointAt agree on size. The size and
 * axis setters store the value before they call ShapeChanged, because the rebuild reads the
 * fields.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Transform.h"

namespace Engine {

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int32_t axis) {
    // direction_ is used as a vector index, so it must stay within 0 to 2: 7 becomes 2 and -1
    // becomes 0.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

// Radius 0.5, height 2, axis 1 and scale (2, 3, 1) give r 1 and h 6. Height never drops below two
// radii, so a flattened capsule ends as a sphere.
void CapsuleCollider::Scaled(float radius, float height, int32_t axis, glm::vec3 scale, float& r, float& h) {
    const glm::vec3 s = glm::abs(scale);
    const float along = s[axis];
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    r = std::abs(radius) * across;
    h = std::max(std::abs(height) * along, 2.0f * r);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeCapsule(float radius, float height, int32_t axis) {
    // Bullet's capsule height leaves out the caps: height 6 with radius 1 passes 4.
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    switch (axis) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

// axisDir must have unit length, since t is used as a distance along it.
glm::vec3 CapsuleCollider::ClosestOnCapsule(glm::vec3 point, glm::vec3 centre, glm::vec3 axisDir, float radius,
                                            float height) {
    const float halfSegment = std::max(0.0f, height * 0.5f - radius);
    const float t = std::clamp(glm::dot(point - centre, axisDir), -halfSegment, halfSegment);
    const glm::vec3 q = centre + axisDir * t;
    const glm::vec3 d = point - q;
    const float len = glm::length(d);
    if (len <= radius) return point;
    return q + d * (radius / len);
}

glm::vec3 CapsuleCollider::ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const {
    const glm::vec3 scale = transform()->lossyScale();
    float r, h;
    Scaled(radius_, height_, direction_, scale, r, h);
    glm::vec3 axis(0.0f);
    axis[direction_] = 1.0f;
    return ClosestOnCapsule(point, position + rotation * (center_ * scale), rotation * axis, r, h);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(glm::vec3 scale) const {
    float r, h;
    Scaled(radius_, height_, direction_, scale, r, h);
    return MakeCapsule(r, h, direction_);
}

}  // namespace Engine
