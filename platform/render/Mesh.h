#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"

namespace Render {

// Mesh data as the game reads and rewrites it; bounds follow RecalculateBounds.
class Mesh {
public:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<int32_t> triangles;

    int32_t vertexCount() const { return static_cast<int32_t>(vertices.size()); }
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    void Clear();

private:
    Bounds bounds_;
};

}  // namespace Render
