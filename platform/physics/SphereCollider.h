/*
 * Holds a sphere's centre and radius before the transform's scale is applied; a new centre is told
 * to the base as a change of offset, a new radius as a change of shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 c) {
        center_ = c;
        OffsetChanged();
    }
    float radius() const { return radius_; }
    void SetRadius(float r);

    glm::vec3 ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
    glm::vec3 LocalOffset() const override { return center_; }

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace Engine
