/*
 * Derives bounds and normals from the vertex data and manages the index lists. Submesh 0 lives in
 * the public `triangles` and submesh n in moreSubMeshes_[n - 1], so that vector holds one list
 * fewer than the count. Edits to the vertices do not update bounds or normals until they are
 * recalculated.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

namespace Render {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    glm::vec3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sum(vertices.size(), glm::vec3(0));
    const int32_t n = vertexCount();
    for (int32_t s = 0; s < subMeshCount_; ++s) {
        const auto& tris = GetTriangles(s);
        // One or two indices left over at the end are ignored.
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const int32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // larger faces weigh more. Swapping b and c would flip the normal.
            const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            sum[a] += face;
            sum[b] += face;
            sum[c] += face;
        }
    }
    for (auto& v : sum) {
        const float len = glm::length(v);
        // A vertex without faces, or whose faces cancel out, gets a zero normal instead of a
        // division by zero.
        v = len > 0 ? v / len : glm::vec3(0);
    }
    normals = std::move(sum);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    uv.clear();
    uv2.clear();
    uv3.clear();
    uv4.clear();
    colors32.clear();
    boneWeights.clear();
    triangles.clear();
    // The lists are emptied but the submesh count stays.
    for (auto& list : moreSubMeshes_) list.clear();
    bounds_ = Bounds();
}

void Mesh::SetSubMeshCount(int32_t count) {
    count = std::max(count, 0);
    if (count == 0) triangles.clear();
    moreSubMeshes_.resize(static_cast<size_t>(std::max(count - 1, 0)));
    subMeshCount_ = count;
}

const std::vector<int32_t>& Mesh::GetTriangles(int32_t submesh) const {
    static const std::vector<int32_t> kEmpty;  // immutable
    if (submesh < 0 || submesh >= subMeshCount_) return kEmpty;
    return submesh == 0 ? triangles : moreSubMeshes_[static_cast<size_t>(submesh - 1)];
}

void Mesh::SetTriangles(std::vector<int32_t> indices, int32_t submesh) {
    if (submesh < 0) return;
    // Grows first so that the slot exists: submesh 3 on a new mesh makes four, with 1 and 2 empty.
    if (submesh >= subMeshCount_) SetSubMeshCount(submesh + 1);
    if (submesh == 0) {
        triangles = std::move(indices);
    } else {
        moreSubMeshes_[static_cast<size_t>(submesh - 1)] = std::move(indices);
    }
}

}  // namespace Render
