#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool HasFlag(CollisionFlags set, CollisionFlags f) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(f)) != 0;
}

// A kinematic upright capsule that moves by sweeping: it stops at solid colliders and slides
// along them, never pushed by anything. Triggers do not stop it.
class CharacterController : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 c) {
        center_ = c;
        OffsetChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves by `motion` (world units), stopping at and sliding along solid colliders.
    CollisionFlags Move(glm::vec3 motion);
    bool isGrounded() const { return HasFlag(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return collisionFlags_; }
    // Displacement of the last Move divided by the frame time.
    glm::vec3 velocity() const { return velocity_; }

    glm::vec3 ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
    glm::vec3 LocalOffset() const override { return center_; }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    glm::vec3 velocity_{0.0f};
};

}  // namespace Engine
