/*
 * Holds a box's centre and size for a collider. The centre is reported through LocalOffset, so
 * SetCenter only asks for the body to be placed again and does not rebuild the shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 c) {
        center_ = c;
        OffsetChanged();
    }
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 s);

    glm::vec3 ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
    glm::vec3 LocalOffset() const override { return center_; }

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace Engine
