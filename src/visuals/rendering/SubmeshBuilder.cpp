/*
 * Copies chosen vertices from one mesh's channels into a new set and writes that set to a mesh. A
 * builder made from a mesh holds copies of its channels and serves as the source; an empty one
 * grows through Add, one vertex per call, and AssignTo hands over the result. Triangles are not
 * handled here, so the caller has to renumber them with the indices Add returns.
 */
#include "visuals/rendering/SubmeshBuilder.h"

namespace Quillory {

namespace {
template <class T>
std::optional<std::vector<T>> Channel(const std::vector<T>& source) {
    if (source.empty()) return std::nullopt;
    return source;
}
// The target channel is created on its first vertex, so a channel the source lacks stays absent in
// the target too. An index outside the source channel adds nothing.
template <class T>
void Append(std::optional<std::vector<T>>& target, const std::optional<std::vector<T>>& source, int32_t index) {
    if (!source || index < 0 || static_cast<size_t>(index) >= source->size()) return;
    if (!target) target.emplace();
    target->push_back((*source)[static_cast<size_t>(index)]);
}
template <class T>
void Set(std::vector<T>& dst, const std::optional<std::vector<T>>& src) {
    if (src) dst = *src;
}
}  // namespace

SubmeshBuilder::SubmeshBuilder(const Render::Mesh& mesh)
    : positions(Channel(mesh.vertices)),
      uv0(Channel(mesh.uv)),
      uv1(Channel(mesh.uv2)),
      uv2(Channel(mesh.uv3)),
      uv3(Channel(mesh.uv4)),
      normals(Channel(mesh.normals)),
      tangents(Channel(mesh.tangents)),
      colors(Channel(mesh.colors32)),
      boneWeights(Channel(mesh.boneWeights)) {}

int32_t SubmeshBuilder::Add(const SubmeshBuilder& source, int32_t index) {
    // Taken before the append, since the old count is the new vertex's index: with 3 positions
    // stored, the result is 3.
    const auto before = static_cast<int32_t>(positions ? positions->size() : 0);
    Append(positions, source.positions, index);
    Append(uv0, source.uv0, index);
    Append(uv1, source.uv1, index);
    Append(uv2, source.uv2, index);
    Append(uv3, source.uv3, index);
    Append(normals, source.normals, index);
    Append(tangents, source.tangents, index);
    Append(colors, source.colors, index);
    Append(boneWeights, source.boneWeights, index);
    return before;
}

void SubmeshBuilder::AssignTo(Render::Mesh& mesh) const {
    // 16-bit indices reach no further than 65535, so larger meshes switch to 32 bits. Smaller ones
    // leave the format as it was.
    if (positions && positions->size() > 65535) mesh.indexFormat = Render::IndexFormat::UInt32;
    // An absent channel leaves the mesh's own data in place instead of clearing it.
    Set(mesh.vertices, positions);
    Set(mesh.uv, uv0);
    Set(mesh.uv2, uv1);
    Set(mesh.uv3, uv2);
    Set(mesh.uv4, uv3);
    Set(mesh.normals, normals);
    Set(mesh.tangents, tangents);
    Set(mesh.colors32, colors);
    Set(mesh.boneWeights, boneWeights);
    mesh.RecalculateBounds();
}

}  // namespace Quillory
