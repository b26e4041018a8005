#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"

namespace Render {

enum class IndexFormat : int32_t { UInt16 = 0, UInt32 = 1 };

// A colour of four 8-bit components.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

struct BoneWeight {
    std::array<int32_t, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0, 0, 0, 0};
    bool operator==(const BoneWeight&) const = default;
};

// Mesh data as the game reads and rewrites it; bounds follow RecalculateBounds. A channel left empty
// is absent. `triangles` is the index list of submesh 0; a mesh has one submesh until told otherwise.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec2> uv2;
    std::vector<glm::vec2> uv3;
    std::vector<glm::vec2> uv4;
    std::vector<Color32> colors32;
    std::vector<BoneWeight> boneWeights;
    std::vector<int32_t> triangles;
    IndexFormat indexFormat = IndexFormat::UInt16;

    int32_t vertexCount() const { return static_cast<int32_t>(vertices.size()); }
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    // Face normals averaged per vertex, from every submesh's triangles.
    void RecalculateNormals();
    void Clear();

    int32_t subMeshCount() const { return subMeshCount_; }
    // Lists beyond the new count are dropped; new ones start empty.
    void SetSubMeshCount(int32_t count);
    // An empty list for an index out of range.
    const std::vector<int32_t>& GetTriangles(int32_t submesh) const;
    // Grows the submesh count to reach `submesh`.
    void SetTriangles(std::vector<int32_t> indices, int32_t submesh);

private:
    Bounds bounds_;
    int32_t subMeshCount_ = 1;
    std::vector<std::vector<int32_t>> moreSubMeshes_;  // submeshes 1 and up
};

}  // namespace Render
