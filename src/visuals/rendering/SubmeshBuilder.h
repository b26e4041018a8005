#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/render/Mesh.h"

namespace Quillory {

// The vertex channels of a mesh under extraction; a channel the source lacks stays absent.
class SubmeshBuilder {
public:
    // Empty: positions present and empty, every other channel absent.
    SubmeshBuilder() : positions(std::vector<glm::vec3>{}) {}
    explicit SubmeshBuilder(const Render::Mesh& mesh);

    // Appends vertex `index` of the source in every channel the source has; the new vertex's index.
    int32_t Add(const SubmeshBuilder& source, int32_t index);
    void AssignTo(Render::Mesh& mesh) const;

    std::optional<std::vector<glm::vec3>> positions;
    std::optional<std::vector<glm::vec2>> uv0, uv1, uv2, uv3;
    std::optional<std::vector<glm::vec3>> normals;
    std::optional<std::vector<glm::vec4>> tangents;
    std::optional<std::vector<Render::Color32>> colors;
    std::optional<std::vector<Render::BoneWeight>> boneWeights;
};

}  // namespace Quillory
