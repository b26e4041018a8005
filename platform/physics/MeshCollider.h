#pragma once
#include <vector>

#include "platform/physics/Collider.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Engine {

// A triangle mesh in the object's local space (level geometry). Triangles are two-sided.
class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    // Three indices per triangle. A malformed mesh is logged and leaves the collider empty.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int32_t> triangles);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int32_t>& triangles() const { return triangles_; }

    glm::vec3 ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const override;
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<int32_t> triangles_;
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    std::unique_ptr<btBvhTriangleMeshShape> bvh_;
};

}  // namespace Engine
