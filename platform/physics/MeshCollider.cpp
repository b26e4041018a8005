/*
 * Keeps a triangle mesh and the Bullet structures built over it. SetMesh checks the data, stores
 * it, builds the index array and then the BVH on top, and last asks for a new shape. MakeShape
 * wraps that one BVH with a scale, so a change of scale needs no new tree, while ClosestPointAt
 * works from the stored triangles directly.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletCollisionCommon.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {
// Nearest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
glm::vec3 ClosestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // The tests run from corners to edges to the face, and each return relies on the earlier
    // regions being ruled out. For a (0,0,0), b (1,0,0), c (0,1,0) and p (0.5,-1,0), no corner
    // matches, vc is -1, and edge ab gives (0.5,0,0).
    if (d1 <= 0 && d2 <= 0) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}
}  // namespace

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int32_t> triangles) {
    // Four indices, or index 3 with only three vertices, make the whole mesh malformed; no
    // triangles are kept from it.
    bool valid = triangles.size() % 3 == 0;
    for (int32_t i : triangles) valid = valid && i >= 0 && static_cast<size_t>(i) < vertices.size();
    if (!valid) {
        Engine::Debug::LogError("[Physics] MeshCollider: malformed mesh ignored", this);
        vertices.clear();
        triangles.clear();
    }
    // The old shapes may still be referenced by the body until it is rebuilt below.
    auto oldArrays = std::move(arrays_);
    // The moves leave arrays_ and bvh_ null, so an empty mesh ends with no BVH and MakeShape
    // returns an empty shape.
    auto oldBvh = std::move(bvh_);
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    if (!triangles_.empty()) {
        // Bullet keeps pointers into vertices_ and triangles_ and does not copy them, so both
        // vectors must stay unchanged for as long as arrays_ is in use. The vertex cast needs
        // btScalar to be float.
        arrays_ = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(triangles_.size() / 3), triangles_.data(), static_cast<int>(3 * sizeof(int32_t)),
            static_cast<int>(vertices_.size()), reinterpret_cast<btScalar*>(vertices_.data()),
            static_cast<int>(sizeof(glm::vec3)));
        bvh_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
    }
    ShapeChanged();
}

glm::vec3 MeshCollider::ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const {
    const glm::vec3 scale = transform()->lossyScale();
    // An empty mesh returns the query point itself.
    glm::vec3 best = point;
    float bestSq = std::numeric_limits<float>::infinity();
    // Scale comes first, then rotation, then position, so distances are compared in world units
    // even under uneven scale.
    auto world = [&](int32_t i) { return position + rotation * (vertices_[static_cast<size_t>(i)] * scale); };
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const glm::vec3 q = ClosestOnTriangle(point, world(triangles_[t]), world(triangles_[t + 1]), world(triangles_[t + 2]));
        const float sq = glm::dot(q - point, q - point);
        if (sq < bestSq) {
            bestSq = sq;
            best = q;
        }
    }
    return best;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(glm::vec3 scale) const {
    if (!bvh_) return std::make_unique<btEmptyShape>();
    // The shape refers to bvh_ without owning it, so it must not outlive the BVH.
    return std::make_unique<btScaledBvhTriangleMeshShape>(bvh_.get(), btVector3(scale.x, scale.y, scale.z));
}

}  // namespace Engine
