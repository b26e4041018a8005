#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

// A capsule along the local X (0), Y (1) or Z (2) axis; height counts the caps.
class CapsuleCollider : public Collider {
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
    int32_t direction() const { return direction_; }
    void SetDirection(int32_t axis);

    glm::vec3 ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
    glm::vec3 LocalOffset() const override { return center_; }

    // Shared with the character controller: the capsule's scaled radius and height.
    static void Scaled(float radius, float height, int32_t axis, glm::vec3 scale, float& r, float& h);
    static std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int32_t axis);
    static glm::vec3 ClosestOnCapsule(glm::vec3 point, glm::vec3 centre, glm::vec3 axisDir, float radius, float height);

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int32_t direction_ = 1;
};

}  // namespace Engine
