/*
 * Gathers level geometry into one flat vertex array, three floats each, and one index array, three
 * per triangle, which the navigation build reads directly. Boxes become twelve triangles facing
 * outwards; mesh triangles are moved to world space and turned upwards. The facing matters because
 * Recast judges whether a triangle is walkable by the upward part of its normal. Every call
 * appends, so new indices are shifted by the number of vertices already stored.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"

namespace Engine::AI {

int32_t NavMeshBuilder::AddVertex(glm::vec3 v) {
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    // Three floats make a vertex: with 12 floats stored, the newest index is 12 / 3 - 1 = 3.
    return static_cast<int32_t>(vertices_.size() / 3 - 1);
}

void NavMeshBuilder::AddBox(glm::vec3 center, glm::vec3 size, glm::quat rotation) {
    const glm::vec3 h = glm::abs(size) * 0.5f;
    int32_t base = -1;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 (binary 101) is +x, -y, +z.
        const glm::vec3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        const int32_t idx = AddVertex(center + rotation * local);
        if (i == 0) base = idx;
    }
    // Two triangles per face, wound so that (b - a) x (c - a) points out of the box.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    auto vert = [&](int i) {
        const size_t k = static_cast<size_t>(base + i) * 3;
        return glm::vec3(vertices_[k], vertices_[k + 1], vertices_[k + 2]);
    };
    for (const auto& f : kFaces) {
        for (int t = 0; t < 2; ++t) {
            // The two passes split the quad as a fan: corners 0, 1, 2 of the face, then 0, 2, 3.
            int a = f[0], b = f[1 + t], c = f[2 + t];
            const glm::vec3 n = glm::cross(vert(b) - vert(a), vert(c) - vert(a));
            const glm::vec3 out = (vert(a) + vert(b) + vert(c)) / 3.0f - center;
            if (glm::dot(n, out) < 0) std::swap(b, c);
            triangles_.insert(triangles_.end(), {base + a, base + b, base + c});
        }
    }
}

void NavMeshBuilder::AddMesh(const std::vector<glm::vec3>& vertices, const std::vector<int32_t>& triangles,
                             const glm::mat4& localToWorld) {
    // Taken before the mesh's vertices go in, so that its own index 0 maps to the first of them.
    const int32_t base = static_cast<int32_t>(vertices_.size() / 3);
    std::vector<glm::vec3> world;
    world.reserve(vertices.size());
    for (const auto& v : vertices) {
        world.push_back(glm::vec3(localToWorld * glm::vec4(v, 1.0f)));
        AddVertex(world.back());
    }
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        int32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        const auto n = static_cast<int32_t>(world.size());
        // A bad index drops its triangle only; n counts this mesh's vertices, not those of the
        // whole builder.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        if (glm::cross(world[static_cast<size_t>(b)] - world[static_cast<size_t>(a)],
                       world[static_cast<size_t>(c)] - world[static_cast<size_t>(a)]).y < 0) {
            std::swap(b, c);
        }
        triangles_.insert(triangles_.end(), {base + a, base + b, base + c});
    }
}

// The order of roots and colliders decides the order of both arrays. NavigationWorld hashes those
// arrays, so the same colliders met in another order no longer match a bake.
void NavMeshBuilder::CollectSources(World& world, int32_t layerMask) {
    for (GameObject* root : world.RootObjects()) {
        for (BoxCollider* box : root->GetComponentsInChildren<BoxCollider>()) {
            if (!box->enabled() || box->isTrigger() || !LayerInMask(box->gameObject()->layer(), layerMask)) continue;
            const Transform* t = box->transform();
            const glm::vec3 scale = t->lossyScale();
            AddBox(t->position() + t->rotation() * (box->center() * scale), box->size() * scale, t->rotation());
        }
        for (MeshCollider* mesh : root->GetComponentsInChildren<MeshCollider>()) {
            if (!mesh->enabled() || mesh->isTrigger() || !LayerInMask(mesh->gameObject()->layer(), layerMask)) continue;
            AddMesh(mesh->vertices(), mesh->triangles(), mesh->transform()->localToWorldMatrix());
        }
    }
}

}  // namespace Engine::AI
