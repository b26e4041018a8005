/*
 * Collects loose triangles and turns them into a mesh. AddTriangle appends three fresh vertices
 * each time and files their indices under a submesh; GetMesh copies the buffers, so the maker can
 * be cleared and reused afterwards.
 */
#include "visuals/rendering/MeshMaker.h"

namespace Fieldhaven::Brackwise::TechArt {

void MeshMaker::Clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    tangents_.clear();
    subIndices_.clear();
}

void MeshMaker::AddTriangle(const Triangle& t, int32_t submesh) { AddTriangle(t.vertices, t.uvs, t.normals, &t.tangents, submesh); }

void MeshMaker::AddTriangle(const std::array<glm::vec3, 3>& vertices, const std::array<glm::vec2, 3>& uvs,
                            const std::array<glm::vec3, 3>& normals, const std::array<glm::vec4, 3>* tangents, int32_t submesh) {
    if (submesh < 0) return;
    // Taken before the insert: with two triangles stored it is 6, and the new corners become 6, 7
    // and 8.
    const auto base = static_cast<int32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    normals_.insert(normals_.end(), normals.begin(), normals.end());
    uvs_.insert(uvs_.end(), uvs.begin(), uvs.end());
    if (tangents) tangents_.insert(tangents_.end(), tangents->begin(), tangents->end());
    while (subIndices_.size() < static_cast<size_t>(submesh) + 1) subIndices_.emplace_back();
    // Submesh numbers skipped so far exist as empty lists, which keeps each number equal to its
    // position.
    auto& list = subIndices_[static_cast<size_t>(submesh)];
    list.push_back(base);
    list.push_back(base + 1);
    list.push_back(base + 2);
}

std::shared_ptr<Render::Mesh> MeshMaker::GetMesh() const {
    auto mesh = std::make_shared<Render::Mesh>();
    mesh->name = "Generated Mesh";
    mesh->vertices = vertices_;
    mesh->normals = normals_;
    mesh->uv = uvs_;
    mesh->uv2 = uvs_;
    // Tangents arrive in threes, so this passes as soon as one triangle has brought them.
    if (tangents_.size() >= 2) mesh->tangents = tangents_;
    mesh->SetSubMeshCount(static_cast<int32_t>(subIndices_.size()));
    for (size_t i = 0; i < subIndices_.size(); ++i) mesh->SetTriangles(subIndices_[i], static_cast<int32_t>(i));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Fieldhaven::Brackwise::TechArt
