/*
 * Extracts one submesh by walking its indices and copying each vertex it meets from one builder to
 * another. The map from old to new indices keeps vertices shared between triangles shared.
 */
#include "visuals/rendering/MeshExtension.h"

#include <unordered_map>
#include <vector>

#include "visuals/rendering/SubmeshBuilder.h"

namespace Quillory {

std::shared_ptr<Render::Mesh> MeshExtension::GetSubmesh(const Render::Mesh& mesh, int32_t submeshIndex) {
    if (submeshIndex < 0 || submeshIndex >= mesh.subMeshCount()) return nullptr;
    const std::vector<int32_t>& indices = mesh.GetTriangles(submeshIndex);
    const SubmeshBuilder source(mesh);
    SubmeshBuilder target;
    std::unordered_map<int32_t, int32_t> map;
    std::vector<int32_t> newIndices;
    newIndices.reserve(indices.size());
    for (int32_t idx : indices) {
        if (idx < 0 || idx >= mesh.vertexCount()) continue;  // a corrupt index is dropped, not read
        auto it = map.find(idx);
        // Indices 7, 9, 7 cause two Add calls; the third entry reuses the first one's result.
        if (it == map.end()) it = map.emplace(idx, target.Add(source, idx)).first;
        newIndices.push_back(it->second);
    }
    auto out = std::make_shared<Render::Mesh>();
    target.AssignTo(*out);
    out->triangles = std::move(newIndices);
    return out;
}

}  // namespace Quillory
