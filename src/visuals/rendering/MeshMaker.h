/*
 * Holds the pieces of a mesh under construction: corner data in four parallel lists, and triangle
 * indices kept apart in a list of lists. Triangles come in through the AddTriangle overloads, each
 * with the submesh it belongs to, and GetMesh hands out the result. Clear is there for starting
 * another mesh with the same object.
 */
#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace Fieldhaven::Brackwise::TechArt {

// Accumulates triangles for one output mesh; corners are never shared between triangles.
class MeshMaker {
public:
    // Index i of all four arrays describes the same corner.
    struct Triangle {
        std::array<glm::vec3, 3> vertices{};
        std::array<glm::vec2, 3> uvs{};
        std::array<glm::vec3, 3> normals{};
        std::array<glm::vec4, 3> tangents{};
    };

    void Clear();
    void AddTriangle(const Triangle& triangle, int32_t submesh);
    void AddTriangle(const std::array<glm::vec3, 3>& vertices, const std::array<glm::vec2, 3>& uvs,
                     const std::array<glm::vec3, 3>& normals, const std::array<glm::vec4, 3>* tangents, int32_t submesh);
    void AddTriangle(const std::array<glm::vec3, 3>& vertices, const std::array<glm::vec2, 3>& uvs,
                     const std::array<glm::vec3, 3>& normals, int32_t submesh) {
        // Null means no tangents; the other three arrays are references and cannot be left out.
        AddTriangle(vertices, uvs, normals, nullptr, submesh);
    }
    std::shared_ptr<Render::Mesh> GetMesh() const;

    size_t VertexCount() const { return vertices_.size(); }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<glm::vec4> tangents_;
    std::vector<std::vector<int32_t>> subIndices_;
};

}  // namespace Fieldhaven::Brackwise::TechArt
